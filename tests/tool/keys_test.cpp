// Keys, digests, parameters of algorithms, and key challenges.
#include "records.h"

namespace keys_test {

namespace {

using namespace tool_tests;

using ToolKeys = Records;

const Bytes ed25519_key = sequence(hex(ed25519) + element(0x03, Bytes(1, 0x00) + Bytes(32, 0x01)));
const Bytes encrypted_key = sequence(hex(password_based) + octet_string(hex("0A 0B 0C")));
const Bytes challenge = sequence(ed25519_key + element(0x16, support::text("hello")));
const Bytes signed_challenge =
    sequence(challenge + hex(ed25519) + element(0x03, hex("00 01 02 03 05")));
const Bytes validation = sequence(hex("03 03 00 01 03  02 01 05"));

TEST_F(ToolKeys, ShowAnRsaPublicKey) {
  const Bytes key = sequence(hex("02 02 0C A1  02 01 11"));
  EXPECT_EQ(
      "RSAPublicKey  standard input: element 1\n"
      "  modulus         0CA1\n"
      "  publicExponent  17\n"
      "  keyBits         12\n",
      page(key, "rsa-public-key"));
  EXPECT_EQ(json::parse(R"({"modulus": "0CA1", "publicExponent": 17, "keyBits": 12})"),
            fields(key, "rsa-public-key"));
  expect_recodes(key, "rsa-public-key");
}

TEST_F(ToolKeys, ShowAnRsaPrivateKey) {
  EXPECT_EQ(
      "RSAPrivateKey  standard input: element 1\n"
      "  version          0\n"
      "  modulus          0CA1\n"
      "  publicExponent   17\n"
      "  privateExponent  019D\n"
      "  prime1           3D\n"
      "  prime2           35\n"
      "  exponent1        35\n"
      "  exponent2        31\n"
      "  coefficient      26\n"
      "  keyBits          12\n",
      page(rsa_private_key(), "", {"--secrets"}));
  EXPECT_EQ("rsa-private-key", type_of(rsa_private_key()));
  fields(rsa_private_key(), "rsa-private-key");
  expect_recodes(rsa_private_key(), "rsa-private-key");
}

TEST_F(ToolKeys, ShowSecretsOnDemandOnly) {
  const std::string hidden = "(secret; --secrets shows it)";
  std::string rows;
  for (const char *const name : {"privateExponent  ", "prime1           ", "prime2           ",
                                 "exponent1        ", "exponent2        ", "coefficient      "})
    rows += "    " + std::string(name) + "  " + hidden + "\n";
  EXPECT_EQ(
      "PrivateKeyInfo  standard input: element 1\n"
      "  version              0 (v1)\n"
      "  privateKeyAlgorithm  rsaEncryption\n"
      "  privateKey\n"
      "    version            0\n"
      "    modulus            0CA1\n"
      "    publicExponent     17\n" +
          rows + "    keyBits            12\n",
      page(private_key_info()));
  // d = 413 is 019D, and stands nowhere in the line, neither as digits nor in base64.
  const std::string line = good({"show", "--json"}, private_key_info());
  EXPECT_EQ(std::string::npos, line.find("019D"));
  EXPECT_EQ(std::string::npos, line.find("PRIVATE KEY"));
  EXPECT_EQ(hidden, json::parse(line)["privateKey"]);
  EXPECT_EQ(hidden, json::parse(line)["decoded"]["privateExponent"]);
  const json all = json::parse(good({"show", "--json", "--secrets"}, private_key_info()));
  EXPECT_EQ("019D", all["decoded"]["privateExponent"]);
  EXPECT_TRUE(all["pem"].get<std::string>().starts_with("-----BEGIN PRIVATE KEY-----\n"));
}

TEST_F(ToolKeys, ShowTheRsaKeyInsideAPrivateKeyInfo) {
  EXPECT_EQ(
      "PrivateKeyInfo  standard input: element 1\n"
      "  version              0 (v1)\n"
      "  privateKeyAlgorithm  rsaEncryption\n"
      "  privateKey\n"
      "    version            0\n"
      "    modulus            0CA1\n"
      "    publicExponent     17\n"
      "    privateExponent    019D\n"
      "    prime1             3D\n"
      "    prime2             35\n"
      "    exponent1          35\n"
      "    exponent2          31\n"
      "    coefficient        26\n"
      "    keyBits            12\n",
      page(private_key_info(), "", {"--secrets"}));
  EXPECT_EQ(
      "standard input      PrivateKeyInfo         privateKeyAlgorithm rsaEncryption\n"
      "    publicExponent 17, keyBits 12\n",
      good({"show", "--short"}, private_key_info()));
  expect_recodes(private_key_info(), "private-key-info");
}

TEST_F(ToolKeys, SayWhereAnRsaKeyIsMalformed) {
  const Bytes key = sequence(hex("02 01 00  30 0D 06 09 2A 86 48 86 F7 0D 01 01 01 05 00") +
                             octet_string(hex("30 03 02 01 00")));
  const std::string why =
      "offset 5: modulus: expected INTEGER (02), but the enclosing element ends";
  EXPECT_EQ(
      "PrivateKeyInfo  standard input: element 1\n"
      "  version              0 (v1)\n"
      "  privateKeyAlgorithm  rsaEncryption\n"
      "  privateKey           malformed: " +
          why + "\n                       (secret; --secrets shows it)\n",
      page(key));
  EXPECT_EQ(why, fields(key)["malformed"]);
  EXPECT_FALSE(fields(key).contains("decoded"));
  EXPECT_NE(std::string::npos, page(key, "", {"--secrets"}).find("    version            0\n"));
}

TEST_F(ToolKeys, SayOfAnRsaKeyWhatThePeerSays) {
  const std::string pem =
      openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024"});
  const json object = fields(pem, "private-key-info");
  std::string modulus = openssl({"rsa", "-noout", "-modulus"}, pem);
  modulus = modulus.substr(0, modulus.size() - 1);
  EXPECT_EQ("Modulus=" + object["decoded"]["modulus"].get<std::string>(), modulus);
  EXPECT_EQ(65537, object["decoded"]["publicExponent"]);
  EXPECT_EQ(1024, object["decoded"]["keyBits"]);
  const std::string traditional = openssl({"rsa", "-traditional"}, pem);
  EXPECT_EQ(object["decoded"], fields(traditional, "rsa-private-key"));
  const std::string public_key = openssl({"rsa", "-RSAPublicKey_out"}, pem);
  EXPECT_EQ("Modulus=" + fields(public_key, "rsa-public-key")["modulus"].get<std::string>(),
            modulus);
}

TEST_F(ToolKeys, ShowPrivateKeysOfOtherKinds) {
  const std::string pem = openssl({"genpkey", "-algorithm", "ED25519"});
  const json object = fields(pem);
  EXPECT_EQ("Ed25519", object["privateKeyAlgorithm"]["algorithmName"]);
  EXPECT_EQ("(secret; --secrets shows it)", object["decoded"]);
  const json secret = json::parse(good({"show", "--json", "--secrets"}, pem));
  EXPECT_EQ("0420" + secret["decoded"].get<std::string>(), secret["privateKey"]);
  const std::string der = openssl({"pkey", "-outform", "DER"}, pem);
  EXPECT_EQ(object, fields(der));
  const std::string curve =
      openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256"});
  const json inside = fields(curve)["decoded"];
  EXPECT_EQ("(secret; --secrets shows it)", inside["privateKey"]);
  EXPECT_EQ(520, inside["publicKey"]["length"]);
  const std::string traditional = openssl({"ec"}, curve);
  EXPECT_EQ("secp256r1", fields(traditional, "ec-private-key")["parameters"]["namedCurveName"]);
}

TEST_F(ToolKeys, ShowHowAKeyIsEncrypted) {
  EXPECT_EQ(
      "EncryptedPrivateKeyInfo  standard input: element 1\n"
      "  encryptionAlgorithm\n"
      "    algorithm          pbeWithSHA1And3-KeyTripleDES-CBC\n"
      "    parameters\n"
      "      salt             01020304\n"
      "      iterations       2048\n"
      "  encryptedData        encrypted, 3 octets\n",
      page(encrypted_key));
  EXPECT_EQ(
      "standard input      EncryptedPrivateKeyInfo  algorithm pbeWithSHA1And3-KeyTripleDES-CBC\n"
      "    encryptedData encrypted, 3 octets\n",
      good({"show", "--short"}, encrypted_key));
  const std::string full = page(encrypted_key, "", {"--full"});
  EXPECT_NE(std::string::npos, full.find("encrypted, 3 octets\n                       0A0B0C\n"))
      << full;
  EXPECT_EQ(json::parse(R"({
    "encryptionAlgorithm": {
      "algorithm": "1.2.840.113549.1.12.1.3", "algorithmName": "pbeWithSHA1And3-KeyTripleDES-CBC",
      "parameters": "300A04040102030402020800",
      "decoded": {"salt": "01020304", "iterations": 2048}},
    "encryptedData": "0A0B0C"})"),
            fields(encrypted_key));
  expect_recodes(encrypted_key, "encrypted-private-key-info");
}

TEST_F(ToolKeys, ShowThePasswordBasedEncryptionOfThePeer) {
  const std::string key = openssl({"genpkey", "-algorithm", "ED25519"});
  const std::string pem = openssl({"pkcs8", "-topk8", "-passout", "pass:x", "-v2", "aes-256-cbc",
                                   "-v2prf", "hmacWithSHA384", "-iter", "5000"},
                                  key);
  const json algorithm = fields(pem, "encrypted-private-key-info")["encryptionAlgorithm"];
  EXPECT_EQ("PBES2", algorithm["algorithmName"]);
  const json &derivation = algorithm["decoded"]["keyDerivationFunc"];
  EXPECT_EQ("PBKDF2", derivation["algorithmName"]);
  EXPECT_EQ(5000, derivation["decoded"]["iterationCount"]);
  EXPECT_EQ("hmacWithSHA384", derivation["decoded"]["prf"]["algorithmName"]);
  EXPECT_EQ("aes256-CBC", algorithm["decoded"]["encryptionScheme"]["algorithmName"]);
}

TEST_F(ToolKeys, ShowADigestInfo) {
  const Bytes digest =
      sequence(hex("30 09 06 05 2B 0E 03 02 1A 05 00") + octet_string(hex("0A 0B")));
  EXPECT_EQ(
      "DigestInfo  standard input: element 1\n"
      "  digestAlgorithm  sha1\n"
      "  digest           0A0B\n",
      page(digest, "digest-info"));
  fields(digest, "digest-info");
  expect_recodes(digest, "digest-info");
}

TEST_F(ToolKeys, ShowTheParametersOfDsaAndDiffieHellman) {
  const Bytes dss = sequence(hex("02 01 17  02 01 0B  02 01 02"));
  EXPECT_EQ(
      "DssParms  standard input: element 1\n"
      "  p        17\n"
      "  q        0B\n"
      "  g        02\n"
      "  keyBits  5\n",
      page(dss, "dss-parms"));
  expect_recodes(dss, "dss-parms");
  const Bytes domain = sequence(hex("02 01 17  02 01 02  02 01 0B  02 01 02") + validation);
  EXPECT_EQ(
      "DomainParameters  standard input: element 1\n"
      "  p                17\n"
      "  g                02\n"
      "  q                0B\n"
      "  j                02\n"
      "  validationParms\n"
      "    seed           0103\n"
      "    pgenCounter    5\n"
      "  keyBits          5\n",
      page(domain));
  EXPECT_EQ(json::parse(R"({"p": "17", "g": "02", "q": "0B", "j": "02", "keyBits": 5,
                            "validationParms": {"seed": {"length": 16, "data": "0103"},
                                                "pgenCounter": 5}})"),
            fields(domain, "domain-parameters"));
  fields(validation, "validation-parms");
  expect_recodes(domain, "domain-parameters");
}

TEST_F(ToolKeys, SayWhyParametersWithoutACofactorAreRefused) {
  // What is left past q is read as j, whatever it is; the three numbers and the header take 11.
  EXPECT_EQ(", offset 11: j: expected INTEGER (02), found SEQUENCE (30)\n",
            message({"show", "--type", "domain-parameters"},
                    sequence(hex("02 01 17  02 01 02  02 01 0B") + validation)));
}

TEST_F(ToolKeys, SayThatASeedIsTrimmed) {
  const Outcome result = run({"recode", "--type", "validation-parms"},
                             characters(sequence(hex("03 03 00 01 80  02 01 05"))));
  EXPECT_EQ(1, result.status);
  EXPECT_EQ(
      "standard input: element 1: different from offset 4, 10 octets in, 10 out\n"
      "  in   00 01 80 02 01 05\n"
      "  out  07 01 80 02 01 05\n",
      result.out);
}

TEST_F(ToolKeys, ShowAnIntegerPairAsASignature) {
  const Bytes signature = sequence(hex("02 01 05  02 02 00 80"));
  EXPECT_EQ(
      "DssSigValue  standard input: element 1\n"
      "  r  05\n"
      "  s  80\n",
      page(signature, "dss-sig-value"));
  fields(signature, "dss-sig-value");
  expect_recodes(signature, "dss-sig-value");
}

TEST_F(ToolKeys, ShowASignedChallenge) {
  EXPECT_EQ(
      "SignedPublicKeyAndChallenge  standard input: element 1\n"
      "  publicKeyAndChallenge\n"
      "    spki                 Ed25519\n"
      "    challenge            hello\n"
      "  signatureAlgorithm     Ed25519\n"
      "  signature              01020305\n",
      page(signed_challenge));
  EXPECT_EQ("hello", fields(signed_challenge)["publicKeyAndChallenge"]["challenge"]);
  fields(challenge, "public-key-and-challenge");
}

TEST_F(ToolKeys, SayThatASignedChallengeIsNotWrittenAsRead) {
  EXPECT_EQ(": the encoder refuses what was decoded\n", message({"recode"}, signed_challenge));
  EXPECT_EQ(
      "standard input: element 1: same, " + std::to_string(signed_challenge.size()) + " octets\n",
      good({"recode", "--fresh"}, signed_challenge));
}

TEST_F(ToolKeys, ShowTheChallengeOfThePeer) {
  const std::string key = file(
      "key.pem", openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024"}));
  const std::string made =
      openssl({"spkac", "-key", key, "-challenge", "hello", "-digest", "sha256"});
  ASSERT_TRUE(made.starts_with("SPKAC="));
  const std::string der = openssl({"base64", "-d", "-A"}, made.substr(6, made.find('\n') - 6));
  EXPECT_EQ("hello",
            fields(der, "signed-public-key-and-challenge")["publicKeyAndChallenge"]["challenge"]);
}

TEST_F(ToolKeys, AreRecognisedByTheirStructure) {
  EXPECT_EQ("private-key-info", type_of(private_key_info()));
  EXPECT_EQ("encrypted-private-key-info", type_of(encrypted_key));
  EXPECT_EQ("signed-public-key-and-challenge", type_of(signed_challenge));
  EXPECT_EQ("domain-parameters", type_of(sequence(hex("02 01 17 02 01 02 02 01 0B 02 01 02"))));
}

TEST_F(ToolKeys, OfTheSameStructureAreAmbiguous) {
  EXPECT_EQ(
      ": it may be rsa-public-key or dss-sig-value or domain-parameters: say which with --type\n",
      message({"show"}, sequence(hex("02 01 17 02 01 02"))));
  EXPECT_EQ(": it may be dss-parms or domain-parameters: say which with --type\n",
            message({"show"}, sequence(hex("02 01 17 02 01 0B 02 01 02"))));
}

TEST_F(ToolKeys, AreNotMadeOfWhatIsNone) {
  EXPECT_EQ(", offset 26: coefficient: expected INTEGER (02), but the enclosing element ends\n",
            message({"show"}, sequence(hex("02 01 00 02 01 0C 02 01 11 02 01 19 02 01 3D 02 01 35"
                                           "02 01 35 02 01 31"))));
}

}  // namespace

}  // namespace keys_test
