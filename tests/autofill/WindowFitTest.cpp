// Which records fit a window title: by title or by the host of the web
// address, folded the Turkish way, the longest match first.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "Cp1254.h"
#include "WindowFit.h"

namespace quilor {
namespace {

struct Sample {
  QString title;
  QString address;
};

std::vector<FitKeys> Keys(const std::vector<Sample>& samples) {
  std::vector<FitKeys> keys;
  for (const Sample& s : samples) {
    keys.push_back(MakeFitKeys(ToCp1254(s.title).bytes, ToCp1254(s.address).bytes));
  }
  return keys;
}

// "index:length" of each fit, in order.
std::string Describe(const std::vector<WindowFit>& fits) {
  std::string out;
  for (const WindowFit& fit : fits) {
    if (!out.empty()) out.push_back(' ');
    out.append(std::to_string(fit.record)).append(":").append(std::to_string(fit.length));
  }
  return out;
}

TEST(WindowFit, FitsByTitleOrHostFoldedTheTurkishWay) {
  const std::vector<FitKeys> keys = Keys({
      {"Banka", ""},                                       // 0
      {"Kurumsal posta", "https://www.posta.com.tr/"},     // 1
      {"İşyeri Ağı", "http://intranet.local:8080/giris"},  // 2
      {"ılık", ""},                                        // 3
      {"", "ali@eposta.net"},                              // 4
      {"Forum", "WWW.Forum.org"},                          // 5
      {"Boş", ""},                                         // 6
  });
  struct Case {
    QString window;
    std::string fits;
  };
  const Case cases[] = {
      // The title, whatever the case; the host, with or without "www.".
      {"Banka - Giriş — Mozilla Firefox", "0:5"},
      {"BANKA internet şubesi", "0:5"},
      {"posta.com.tr: Oturum aç", "1:12"},
      {"www.posta.com.tr", "1:12"},
      // Port, path and user part are not part of the host.
      {"intranet.local - Chromium", "2:14"},
      {"eposta.net webmail", "4:10"},
      // Turkish letters: i/İ and ı/I stay two letters.
      {"İŞYERİ AĞI portalı", "2:10"},
      {"işyeri ağı", "2:10"},
      {"ISYERI AGI", ""},
      {"ILIK su", "3:4"},
      {"ilik", ""},
      // An address written in capitals still fits.
      {"forum.org tartışmalar", "5:9"},
      // Nothing fits.
      {"Terminal", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(FitsForWindow(FoldedWindowTitle(c.window), keys)), c.fits)
        << c.window.toStdString();
  }
}

TEST(WindowFit, SeveralFitsComeLongestFirstAndTiesKeepTheirOrder) {
  const std::vector<FitKeys> keys = Keys({
      {"Posta", ""},                     // 0: 5
      {"Kurumsal Posta", ""},            // 1: 14
      {"Eski", "https://posta.com.tr"},  // 2: 12 by host
      {"posta", ""},                     // 3: 5, after 0
  });
  EXPECT_EQ(Describe(FitsForWindow(FoldedWindowTitle("Kurumsal Posta (posta.com.tr)"), keys)),
            "1:14 2:12 0:5 3:5");
}

TEST(WindowFit, AWindowTitleCharacterNoRecordCanHoldMatchesNothing) {
  // A Greek letter between two halves: "ab" must not fit across it.
  const std::vector<FitKeys> keys = Keys({{"ab", ""}, {"b", ""}});
  EXPECT_EQ(Describe(FitsForWindow(FoldedWindowTitle(QString::fromUtf8("aΩb")), keys)), "1:1");
}

TEST(AddressHost, CutsSchemeUserPortPathAndWww) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://www.banka.com.tr/giris?x=1", "banka.com.tr"},
      {"  www.banka.com.tr", "banka.com.tr"},
      {"banka.com.tr/giris", "banka.com.tr"},
      {"ftp://kullanici:parola@depo.org:21/", "depo.org"},
      {"mailto:ali@posta.net", "posta.net"},
      {"WWW.Forum.org", "Forum.org"},
      {"wwwx.org", "wwwx.org"},
      {"", ""},
  };
  for (const auto& [address, host] : cases) EXPECT_EQ(AddressHost(address), host) << address;
}

}  // namespace
}  // namespace quilor
