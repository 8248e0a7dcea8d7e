// The forms in which an input may come, and what is said of one that holds nothing for the tool.
#include "records.h"

namespace input_test {

namespace {

using namespace tool_tests;

/// Two certificates, as openssl writes them, in whatever form a test puts them.
class InputForms : public Tool {
 protected:
  InputForms() : pem_(make_certificate(ec_key)), der_(to_der(pem_)) {}

  /// The line of `recode`, which is one an element.
  std::string same(const std::string &where) const {
    return "standard input: element " + where + ": same, " + std::to_string(der_.size()) +
           " octets\n";
  }

  /// Expects an input to be read in full, as these elements.
  void expect(const std::string &lines, const std::string &input) const {
    const Outcome result = run({"recode"}, input);
    EXPECT_EQ(lines, result.out) << input;
    EXPECT_EQ("", result.err);
    EXPECT_EQ(0, result.status);
  }

  /// What is said of an input that is not well, without the name of the tool.
  std::string message(const std::string &input) const {
    const Outcome result = run({"show"}, input);
    EXPECT_EQ(1, result.status);
    const std::string start = "orvelasn1: standard input: element ";
    EXPECT_TRUE(result.err.starts_with(start)) << result.err;
    return result.err.substr(std::min(start.size(), result.err.size()));
  }

  /// The text with each newline replaced.
  static std::string with(const std::string &line_end, const std::string &text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? line_end : std::string(1, c);
    return out;
  }

  /// UTF-16 of an ASCII text, with its mark.
  static std::string utf16(bool big, const std::string &text) {
    std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text) out += big ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
  }

  /// The base64 text between the BEGIN and END lines.
  std::string base64() const {
    const size_t start = pem_.find('\n') + 1;
    return pem_.substr(start, pem_.find("-----END") - start);
  }

  std::string pem_;
  std::string der_;
};

// ---- PEM ----------------------------------------------------------------------------------------

TEST_F(InputForms, TakesByteOrderMarks) {
  expect(same("1 (line 1)"), "\xEF\xBB\xBF" + pem_);
  for (const bool big : {true, false})
    expect(same("1 (line 2)") +
               same("2 (line " + std::to_string(3 + std::ranges::count(pem_, '\n')) + ")"),
           utf16(big, "first\n" + pem_ + "second\n" + pem_));
}

TEST_F(InputForms, TakesUtf16WithCharactersThatAsciiLacks) {
  std::string input = utf16(false, "Z\n" + pem_);
  input[3] = '\x20';  // the Z is now U+205A
  input[2] = '\x5A';
  expect(same("1 (line 2)"), input);
  expect(same("1 (line 2)"), input + "x");  // an odd octet
}

TEST_F(InputForms, TakesLineEndsOfEveryKind) {
  for (const char *const line_end : {"\n", "\r", "\r\n"})
    expect(same("1 (line 3)"), with(line_end, "\ntext\n" + pem_));
}

TEST_F(InputForms, TakesPemOnOneLine) {
  expect(same("1 (line 1)") + same("2 (line 2)"), with(" ", pem_) + "\n" + with(" ", pem_));
  expect(same("1 (line 1)"), with("", pem_));
  // A file without a newline at its end, and another one after it.
  const std::string cut = pem_.substr(0, pem_.size() - 1);
  const auto lines = std::to_string(std::ranges::count(pem_, '\n'));
  expect(same("1 (line 1)") + same("2 (line " + lines + ")"), cut + pem_);
}

TEST_F(InputForms, TakesPemInStringsOfJson) {
  expect(same("1 (line 1)"), "{\"certificate\": \"" + with("\\n", pem_) + "\"}");
  expect(same("1 (line 1)"), "{\"certificate\": \"" + with("\\r\\n", pem_) + "\"}");
  // What the tool itself writes.
  expect(same("1 (line 1)"), run({"show", "--json"}, pem_).out);
}

TEST_F(InputForms, SkipsHeadersInStringsOfJsonToo) {
  std::string headed = pem_;
  headed.insert(headed.find('\n') + 1, "X-Note: none\nX-More: none\n\n");
  expect(same("1 (line 1)"), with("\\n", headed));
  expect(same("1 (line 1)"), with("\r", headed));
}

TEST_F(InputForms, CountsLinesInMessages) {
  const std::string broken = "-----BEGIN CERTIFICATE-----\nMA\nA*\n-----END CERTIFICATE-----\n";
  for (const char *const line_end : {"\n", "\r", "\r\n"})
    EXPECT_EQ("1 (line 2): line 4: \"*\" is not a base64 character\n",
              message(with(line_end, "text\n" + broken)));
}

// ---- Base64 without BEGIN lines -----------------------------------------------------------------

TEST_F(InputForms, TakesBareBase64) {
  expect(same("1"), base64());
  expect(same("1"), with("", base64()));
  expect(same("1"), with(" ", base64()));
  expect(same("1"), with("\r\n", base64()));
  expect(same("1"), utf16(false, base64()));
  // The INTEGER 5, in four characters.
  EXPECT_EQ("standard input: element 1: same, 3 octets\n",
            run({"recode", "--type", "integer"}, "AgEF\n").out);
}

TEST_F(InputForms, TakesBareBase64OfSeveralElements) {
  expect(same("1") + same("2"), base64() + base64());
  // The second one may begin inside a group of four characters.
  const std::string both = openssl({"base64"}, der_ + der_);
  expect(same("1") + same("2"), both);
}

TEST_F(InputForms, TakesBase64OfPem) {
  expect(same("1 (line 2)"), openssl({"base64"}, "text\n" + pem_));
}

TEST_F(InputForms, TakesTheKeysOfJose) {
  const std::string one = with("", base64());
  std::string escaped;
  for (const char c : one) escaped += c == '/' ? std::string("\\/") : std::string(1, c);
  expect(same("1 (line 2)") + same("2 (line 3)"),
         "{\"kty\":\"EC\",\"kid\":\"MIIBCgKCAQEA\",\"x5c\":[\n\"" + one + "\",\n\"" + escaped +
             "\"],\"x5t\":\"MDExOlB1bGxSZXF1ZXN0MjU2MjEyMDA=\"}\n");
}

TEST_F(InputForms, TakesTheCertificatesOfSaml) {
  const std::string start = "<?xml version=\"1.0\"?>\n<md:EntityDescriptor>\n<ds:X509Certificate>";
  const std::string stop = "</ds:X509Certificate>\n";
  const size_t lines = 3 + static_cast<size_t>(std::ranges::count(base64(), '\n')) + 1;
  expect(same("1 (line 3)") + same("2 (line " + std::to_string(lines) + ")"),
         start + base64() + stop + "<ds:X509Certificate>" + with("&#13;\n", base64()) + stop);
}

TEST_F(InputForms, LeavesWordsOfProseAlone) {
  EXPECT_EQ(
      "1: it is a text without a BEGIN line (PEM) and without DER in base64, which is what this "
      "tool looks for in a text\n",
      message("Dear Sir, MAGNIFICENTMANIPULATIONS are MIIxed. MIIAAAAAAAAAAAAAAAAAAAAAAA.\n"));
}

TEST_F(InputForms, SaysWhereBase64IsCutShort) {
  const std::string there = std::to_string(300 - 4);
  const std::string promised = std::to_string(der_.size() - 4);
  const std::string expected = ": the header " +
                               [&] {
                                 const Outcome shown = run({"show"}, der_.substr(0, 300));
                                 const size_t at = shown.err.find("30 82");
                                 return shown.err.substr(at, 11);
                               }() +
                               " promises " + promised + " octets, but only " + there +
                               " are left\n";
  const std::string cut = with("", base64()).substr(0, 400);
  EXPECT_EQ("1, offset 0" + expected, message(cut));
  EXPECT_EQ("1 (line 2), offset 0" + expected, message("{\"x5c\":\n\"" + cut + "\"}"));
}

// ---- DER ----------------------------------------------------------------------------------------

TEST_F(InputForms, SaysInOneLineWhatFollowsAnElement) {
  const std::string at = "1, offset " + std::to_string(der_.size()) + ": ";
  EXPECT_EQ(at + "1 octet after it is not DER: skipped (0A)\n", message(der_ + "\n"));
  EXPECT_EQ(at + "11 octets after it are not DER: skipped (00 00 00 00 00 00 00 00 ...)\n",
            message(der_ + std::string(11, '\0')));
  EXPECT_EQ(at + "1000000 octets after it are not DER: skipped (FF FF FF FF FF FF FF FF ...)\n",
            message(der_ + std::string(1000000, '\xFF')));
}

TEST_F(InputForms, SkipsWhatIsNotDer) {
  EXPECT_EQ("1, offset 0: the input begins with an octet 00, as no DER does\n",
            message(std::string(1000000, '\0')));
}

TEST_F(InputForms, SkipsADerInputThatHoldsNothing) {
  std::string fives;
  for (int i = 0; i < 300000; ++i) fives += "\x02\x01\x05";
  const Outcome result = run({"show"}, der_ + fives + der_);
  EXPECT_EQ(1, result.status);
  EXPECT_EQ(1, std::ranges::count(result.err, '\n')) << result.err.substr(0, 1000);
  const Outcome rest = run({"show"}, fives + der_);
  EXPECT_EQ(1, rest.status);
  EXPECT_EQ(16 * 3, std::ranges::count(rest.out, '\n'));
  EXPECT_EQ(17, std::ranges::count(rest.err, '\n')) << rest.err.substr(0, 1000);
  EXPECT_TRUE(rest.err.ends_with(
      "orvelasn1: standard input: element 16: the rest is skipped, since 16 elements in a row have "
      "the structure of no type\n"));
  // With a type, each of them is one of it.
  EXPECT_EQ(300000, std::ranges::count(run({"recode", "--type", "integer"}, fives).out, '\n'));
}

// ---- Labels -------------------------------------------------------------------------------------

TEST_F(InputForms, ShowsKeysOfEllipticCurves) {
  const std::string key = openssl({"ecparam", "-name", "prime256v1", "-genkey"});
  const Outcome result = run({"show", "--json", "--secrets"}, key);
  EXPECT_EQ(0, result.status) << result.err;
  std::istringstream lines(result.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ("ec-parameters", json::parse(line)["type"]);
  EXPECT_EQ("secp256r1", json::parse(line)["namedCurveName"]);
  std::getline(lines, line);
  EXPECT_EQ("ec-private-key", json::parse(line)["type"]);
  EXPECT_EQ(key.substr(key.find("-----BEGIN EC PRIVATE")), json::parse(line)["pem"]);
  EXPECT_EQ("secp256r1", json::parse(line)["parameters"]["namedCurveName"]);
}

TEST_F(InputForms, ShowsTheCertificateOfATrustedOne) {
  const std::string trusted =
      openssl({"x509", "-trustout", "-addtrust", "serverAuth", "-setalias", "x"}, pem_);
  ASSERT_TRUE(trusted.starts_with("-----BEGIN TRUSTED CERTIFICATE-----\n"));
  const Outcome result = run({"show", "--json"}, trusted);
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(pem_, json::parse(result.out)["pem"]);
  // SEQUENCE { SEQUENCE { 1.3.6.1.5.5.7.3.1 }, UTF8String "x" } takes 2 + 2 + 10 + 3 octets.
  EXPECT_EQ(
      "orvelasn1: standard input: element 1 (line 1): 17 octets of trust settings after the "
      "certificate are not shown; \"openssl x509 -text -in FILE\" shows them\n",
      result.err);
  // Without settings there is nothing to remark.
  const std::string plain =
      "-----BEGIN TRUSTED CERTIFICATE-----\n" + base64() + "-----END TRUSTED CERTIFICATE-----\n";
  expect(same("1 (line 1)"), plain);
}

TEST_F(InputForms, SaysThatAKeyIsEncrypted) {
  const std::string key =
      openssl({"genrsa", "-traditional", "-aes128", "-passout", "pass:x", "1024"});
  ASSERT_NE(std::string::npos, key.find("Proc-Type: 4,ENCRYPTED"));
  const std::string expected =
      "1 (line 1): encrypted, and this tool has no password: \"openssl pkey -in FILE -out "
      "plain.pem\" asks for it and writes the key without\n";
  for (const char *const line_end : {"\n", "\r\n", " ", "\\n"})
    EXPECT_EQ(expected, message(with(line_end, key)));
  // What it says to do is what helps.
  const std::string plain = openssl({"pkey", "-passin", "pass:x"}, key);
  EXPECT_EQ("private-key-info", json::parse(run({"show", "--json"}, plain).out)["type"]);
}

TEST_F(InputForms, NamesWhatIsNotForIt) {
  const std::string word = "1: it is ";
  const std::vector<std::pair<std::string, std::string>> rows{
      {"\x1F\x8B\x08", word + "packed with gzip: \"gunzip -c FILE | orvelasn1 show\""},
      {"PK\x03\x04", word + "a zip archive: \"unzip -p FILE MEMBER | orvelasn1 show\""},
      {"\x7F"
       "ELF\x02\x01",
       word + "a program (ELF)"},
      {"\xFE\xED\xFE\xED", word + "a Java key store (JKS): \"keytool "},
      {"%PDF-1.7\n", word + "a PDF document"},
      {std::string(257, 'a') + "ustar", word + "a tar archive: \"tar -xOf FILE | orvelasn1 show\""},
      {"ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAI x@y\n",
       word + "an SSH public key, which is not ASN.1"},
      {"<!DOCTYPE html>\n<html>\n", word + "an HTML page without a BEGIN line (PEM)"},
      {" {\"x\": 1}\n", word + "JSON without a BEGIN line"},
      {"<?xml version=\"1.0\"?><a/>\n", word + "XML without a BEGIN line"},
      {"-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXk=\n-----END OPENSSH PRIVATE KEY-----\n",
       "1 (line 1): an OpenSSH key, which is not ASN.1: \"ssh-keygen -p -m PKCS8 -f FILE\""},
      {"-----BEGIN PGP MESSAGE-----\nVersion: 1\n\nAA==\n=BCDE\n-----END PGP MESSAGE-----\n",
       "1 (line 1): OpenPGP, which is not ASN.1: \"gpg --list-packets FILE\""},
  };
  for (const auto &[input, expected] : rows) {
    const std::string said = message(input);
    EXPECT_TRUE(said.starts_with(expected)) << said;
    EXPECT_EQ(1, std::ranges::count(said, '\n')) << said;
  }
}

// An element of the application class whose octets are those of a zip archive's start is DER.
TEST_F(InputForms, TakesAnElementForWhatItIs) {
  const std::string element = "PK\x03\x04" + std::string(0x4B - 2, 'x');
  EXPECT_EQ(": it has the structure of no type", message(element).substr(1, 33));
}

// ---- Words --------------------------------------------------------------------------------------

TEST_F(InputForms, AsksWhetherAnotherWordWasMeant) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> rows{
      {{"shwo"},
       "\"shwo\" is no command and no file; did you mean \"show\"? (\"orvelasn1 --help\" lists "
       "them all)\n"},
      {{"frobnicate"},
       "\"frobnicate\" is no command and no file (\"orvelasn1 --help\" lists them all)\n"},
      {{"show", "--shrot"},
       "\"--shrot\" is no option of \"show\"; did you mean \"--short\"?\nTry \"orvelasn1 show "
       "--help\".\n"},
      {{"show", "--tpye=x"},
       "\"--tpye=x\" is no option of \"show\"; did you mean \"--type\"?\nTry \"orvelasn1 show "
       "--help\".\n"},
      {{"show", "--frobnicate"},
       "\"--frobnicate\" is no option of \"show\"\nTry \"orvelasn1 show --help\".\n"},
      {{"--vresion"},
       "\"--vresion\" is no option of \"orvelasn1\"; did you mean \"--version\"?\nTry \"orvelasn1 "
       "--help\".\n"},
      {{"trace", "--type", "certifcate"},
       "--type: no type has the name \"certifcate\"; did you mean \"certificate\"? (\"orvelasn1 "
       "types\" lists them all)\nTry \"orvelasn1 trace --help\".\n"},
      {{std::string(100, 's')},
       "\"" + std::string(100, 's') +
           "\" is no command and no file (\"orvelasn1 --help\" lists them all)\n"},
      {{"\x1B[31m"},
       "\"\\x1B[31m\" is no command and no file (\"orvelasn1 --help\" lists them all)\n"},
  };
  for (const auto &[words, expected] : rows) {
    const Outcome result = run(words);
    EXPECT_EQ(2, result.status);
    EXPECT_EQ("", result.out);
    EXPECT_EQ("orvelasn1: " + expected, result.err);
  }
}

TEST_F(InputForms, ShowsAFileWithoutACommand) {
  const std::string path = file("c.pem", pem_);
  const std::string shown = run({"show", "--at", "2030-01-01", path}).out;
  EXPECT_TRUE(shown.starts_with("Certificate  " + path));
  const Outcome result = run({path, "--at", "2030-01-01"});
  EXPECT_EQ(0, result.status);
  EXPECT_EQ(shown, result.out);
  EXPECT_EQ(shown + shown, run({path, "--at=2030-01-01", path}).out);
  EXPECT_EQ(json::parse(run({"-", "--json"}, pem_).out)["pem"], pem_);
  const Outcome none = run({path + ".pem"});
  EXPECT_EQ(1, none.status);
  EXPECT_EQ("orvelasn1: " + path + ".pem: No such file or directory\n", none.err);
}

TEST_F(InputForms, TakesAFileWithThePlainestNameAndACommandFirst) {
  file("plain", pem_);
  file("types", pem_);
  const auto in_folder = [this](const std::string &word) {
    return run_program({"sh", "-c", "cd '" + path(".") + "' && '" ORVELASN1_TOOL_PATH "' " + word},
                       "", {});
  };
  EXPECT_TRUE(in_folder("plain").out.starts_with("Certificate  plain: element 1"));
  EXPECT_EQ(run({"types"}).out, in_folder("types").out);
  EXPECT_TRUE(in_folder("./types").out.starts_with("Certificate  ./types: element 1"));
}

}  // namespace

}  // namespace input_test
