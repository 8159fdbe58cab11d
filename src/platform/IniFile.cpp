// TIniFile: INI files with the Windows private-profile rules, read at every call and rewritten
// whole on every write.
#include "platform/IniFile.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <cctype>
#include <cstdint>
#include <mutex>
#include <optional>

namespace sondex {
namespace {

// Writers of this process take the mutex, then the lock shared with other processes.
std::mutex mutexEscrita;

// Trims blanks and tabs at both ends and also a trailing carriage return, so "  x = 1" followed by
// a carriage return becomes "x = 1".
std::string_view ApararPerfil(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// One line of the file, split as the private-profile functions see it.
struct Linha {
  // Kept exactly as read, so lines a writer does not touch go back to the file unchanged.
  std::string texto; // without the line break
  enum class Tipo { Outra, Secao, Chave } tipo = Tipo::Outra;
  std::string nome;  // section or key name
  std::string valor; // key value, trimmed and unquoted
};

// Salvar uses quebra and terminaComQuebra to write the file back with its own line breaks and its
// own ending.
struct Documento {
  std::vector<Linha> linhas;
  std::string quebra = "\n";
  bool terminaComQuebra = true;
};

// After trimming, a line starting with ';' or '#' is a comment, and a '[' without a closing ']'
// stays an ordinary line that starts no section; text after ']' is ignored.
Linha Analisar(std::string texto) {
  Linha l;
  l.texto = std::move(texto);
  std::string_view s = ApararPerfil(l.texto);
  if (s.empty() || s.front() == ';' || s.front() == '#') {
    return l;
  }
  if (s.front() == '[') {
    const std::size_t fim = s.find(']');
    if (fim != std::string_view::npos) {
      l.tipo = Linha::Tipo::Secao;
      // Takes the text between the brackets, trimmed: "[ Geral ]" names the section Geral.
      l.nome = std::string(ApararPerfil(s.substr(1, fim - 1)));
    }
    return l;
  }
  // The name ends at the first '=', so the value may itself hold '=': a = "b=c" gives name a and
  // value b=c.
  const std::size_t igual = s.find('=');
  if (igual == std::string_view::npos) {
    return l;
  }
  l.tipo = Linha::Tipo::Chave;
  l.nome = std::string(ApararPerfil(s.substr(0, igual)));
  std::string_view v = ApararPerfil(s.substr(igual + 1));
  // Quotes are removed only when the same quote opens and closes a value of at least two
  // characters; a lone quote or mixed quotes stay as written.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  l.valor = std::string(v);
  return l;
}

enum class Uso { Leitura, Escrita };

// The document of the file. A missing file is an empty document. Any other failure to read it
// gives an empty document to a reader, but raises EInOutError for a writer, which would otherwise
// replace the file with only its own key.
Documento Carregar(const std::filesystem::path& arquivo, Uso uso = Uso::Leitura) {
  Documento doc;
  int erro = 0;
  std::optional<std::string> conteudo = LerArquivo(arquivo, erro);
  if (!conteudo) {
    if (uso == Uso::Escrita && !ArquivoAusente(erro)) {
      ErroEntradaSaida(erro);
    }
    return doc;
  }
  std::string_view s = *conteudo;
  // Three marker bytes at the start are skipped; since Salvar writes only the lines, they do not
  // survive a rewrite.
  if (s.substr(0, 3) == "\xEF\xBB\xBF") {
    s.remove_prefix(3);
  }
  // A single CRLF anywhere makes every line use CRLF when the file is saved.
  if (s.find("\r\n") != std::string_view::npos) {
    doc.quebra = "\r\n";
  }
  doc.terminaComQuebra = s.empty() || s.back() == '\n';
  std::size_t inicio = 0;
  // A text ending in a break gives no extra empty line: "a", break, "b", break and "a", break, "b"
  // both give the lines a and b, differing only in terminaComQuebra.
  while (inicio < s.size()) {
    std::size_t fim = s.find('\n', inicio);
    if (fim == std::string_view::npos) {
      fim = s.size();
    }
    std::string_view linha = s.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') {
      linha.remove_suffix(1);
    }
    doc.linhas.push_back(Analisar(std::string(linha)));
    inicio = fim + 1;
  }
  return doc;
}

// Index range [inicio, fim) of the lines of the first section with that name; inicio is the
// header line. Nothing when the section does not exist.
std::optional<std::pair<std::size_t, std::size_t>> Secao(const Documento& doc,
                                                         std::string_view nome) {
  // Only the first section with the name counts; keys in a later section of the same name are
  // never read, changed or deleted.
  for (std::size_t i = 0; i < doc.linhas.size(); ++i) {
    if (doc.linhas[i].tipo == Linha::Tipo::Secao && IguaisSemCaixa(doc.linhas[i].nome, nome)) {
      std::size_t fim = i + 1;
      while (fim < doc.linhas.size() && doc.linhas[fim].tipo != Linha::Tipo::Secao) {
        ++fim;
      }
      return std::make_pair(i, fim);
    }
  }
  return std::nullopt;
}

const Linha* Procurar(const Documento& doc, std::string_view secao, std::string_view chave) {
  const auto faixa = Secao(doc, secao);
  if (!faixa) {
    return nullptr;
  }
  for (std::size_t i = faixa->first + 1; i < faixa->second; ++i) {
    if (doc.linhas[i].tipo == Linha::Tipo::Chave && IguaisSemCaixa(doc.linhas[i].nome, chave)) {
      return &doc.linhas[i];
    }
  }
  return nullptr;
}

void Salvar(const std::filesystem::path& arquivo, const Documento& doc) {
  std::string texto;
  for (std::size_t i = 0; i < doc.linhas.size(); ++i) {
    texto += doc.linhas[i].texto;
    // Every line but the last gets a break; the last one gets it only when the file had one.
    if (i + 1 < doc.linhas.size() || doc.terminaComQuebra) {
      texto += doc.quebra;
    }
  }
  GravarArquivoAtomicoTravado(arquivo, texto); // every caller holds the file's lock
}

// Drops carriage returns and line feeds so a value cannot spill onto new lines and form keys of
// its own: a, line feed, b is stored as ab.
std::string SemQuebras(std::string_view valor) {
  std::string r;
  for (char c : valor) {
    if (c != '\r' && c != '\n') {
      r += c;
    }
  }
  return r;
}

int DigitoHex(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  const int l = std::tolower(static_cast<unsigned char>(c));
  return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

} // namespace

// Accepts leading blanks only, then a sign, then a '$' or 0x prefix for hexadecimal; trailing
// blanks or any other character make it fail.
bool TryStrToInt(std::string_view texto, int& valor) {
  std::string_view s = texto;
  while (!s.empty() && s.front() == ' ') {
    s.remove_prefix(1);
  }
  bool negativo = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negativo = s.front() == '-';
    s.remove_prefix(1);
  }
  bool hex = false;
  if (!s.empty() && s.front() == '$') {
    hex = true;
    s.remove_prefix(1);
  } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    hex = true;
    s.remove_prefix(2);
  }
  if (s.empty()) {
    return false;
  }
  std::uint64_t acumulado = 0;
  for (char c : s) {
    const int d = hex ? DigitoHex(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (d < 0) {
      return false;
    }
    acumulado = acumulado * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
    // Checked after every digit, so the accumulator stops at 32 bits and can never overflow.
    if (acumulado > 0xFFFFFFFFull) {
      return false;
    }
  }
  std::int64_t resultado;
  if (hex) {
    // Hexadecimal takes the 32 bits as written ($FFFFFFFF is -1).
    resultado = static_cast<std::int32_t>(static_cast<std::uint32_t>(acumulado));
  } else {
    resultado = static_cast<std::int64_t>(acumulado);
    // The decimal bounds are asymmetric: -2147483648 passes because its magnitude 2147483648 is
    // negated below, while 2147483648 fails.
    if (resultado > (negativo ? 2147483648LL : 2147483647LL)) {
      return false;
    }
  }
  valor = static_cast<int>(negativo ? -resultado : resultado);
  return true;
}

int StrToIntDef(std::string_view texto, int padrao) {
  int valor = 0;
  return TryStrToInt(texto, valor) ? valor : padrao;
}

TIniFile::TIniFile(std::filesystem::path arquivo) : arquivo_(std::move(arquivo)) {}

std::string TIniFile::ReadString(std::string_view secao, std::string_view chave,
                                 std::string_view padrao) const {
  // Each read loads and parses the whole file again without taking any lock; a missing or
  // unreadable file yields padrao.
  const Documento doc = Carregar(arquivo_);
  const Linha* l = Procurar(doc, secao, chave);
  return l != nullptr ? l->valor : std::string(padrao);
}

int TIniFile::ReadInteger(std::string_view secao, std::string_view chave, int padrao) const {
  return StrToIntDef(ReadString(secao, chave, ""), padrao);
}

TDateTime TIniFile::ReadDate(std::string_view secao, std::string_view chave,
                             TDateTime padrao) const {
  const std::string texto = ReadString(secao, chave, "");
  // Only a missing key or an empty value gives padrao; text that does not parse throws
  // EConvertError from StrToDate.
  return texto.empty() ? padrao : StrToDate(texto);
}

TDateTime TIniFile::ReadTime(std::string_view secao, std::string_view chave,
                             TDateTime padrao) const {
  const std::string texto = ReadString(secao, chave, "");
  return texto.empty() ? padrao : StrToTime(texto);
}

TDateTime TIniFile::ReadDateTime(std::string_view secao, std::string_view chave,
                                 TDateTime padrao) const {
  const std::string texto = ReadString(secao, chave, "");
  return texto.empty() ? padrao : StrToDateTime(texto);
}

bool TIniFile::SectionExists(std::string_view secao) const {
  return Secao(Carregar(arquivo_), secao).has_value();
}

bool TIniFile::ValueExists(std::string_view secao, std::string_view chave) const {
  return Procurar(Carregar(arquivo_), secao, chave) != nullptr;
}

void TIniFile::WriteString(std::string_view secao, std::string_view chave, std::string_view valor) {
  // The whole load, change and save runs under both locks, so two writers cannot each save a copy
  // that lacks the other's key.
  std::lock_guard lock(mutexEscrita);
  const TTravaArquivo trava(arquivo_);
  Documento doc = Carregar(arquivo_, Uso::Escrita);
  const std::string linhaNova = std::string(chave) + "=" + SemQuebras(valor);
  const auto faixa = Secao(doc, secao);
  // A missing section is appended at the end of the file with its key, and the file is then made
  // to end with a break.
  if (!faixa) {
    std::string cabecalho(1, '[');
    cabecalho.append(secao).push_back(']');
    doc.linhas.push_back(Analisar(std::move(cabecalho)));
    doc.linhas.push_back(Analisar(linhaNova));
    doc.terminaComQuebra = true;
    Salvar(arquivo_, doc);
    return;
  }
  // The new key goes after the section's last non-blank line, so blank lines separating it from
  // the next section stay below the key: [S], a=1, blank, [T] gets the new key at index 2.
  std::size_t ultimaNaoVazia = faixa->first;
  for (std::size_t i = faixa->first + 1; i < faixa->second; ++i) {
    Linha& l = doc.linhas[i];
    if (l.tipo == Linha::Tipo::Chave && IguaisSemCaixa(l.nome, chave)) {
      // The line is rebuilt from the stored name and the new value, so the old line's quotes and
      // spacing are not kept.
      l = Analisar(l.nome + "=" + SemQuebras(valor));
      Salvar(arquivo_, doc);
      return;
    }
    if (!ApararPerfil(l.texto).empty()) {
      ultimaNaoVazia = i;
    }
  }
  doc.linhas.insert(doc.linhas.begin() + static_cast<std::ptrdiff_t>(ultimaNaoVazia + 1),
                    Analisar(linhaNova));
  // After the insert this holds only when the new line is the document's last, which must then end
  // with a break.
  if (ultimaNaoVazia + 2 == doc.linhas.size()) {
    doc.terminaComQuebra = true;
  }
  Salvar(arquivo_, doc);
}

void TIniFile::WriteInteger(std::string_view secao, std::string_view chave, int valor) {
  WriteString(secao, chave, std::to_string(valor));
}

void TIniFile::WriteDate(std::string_view secao, std::string_view chave, TDateTime valor) {
  WriteString(secao, chave, DateToStr(valor));
}

void TIniFile::WriteTime(std::string_view secao, std::string_view chave, TDateTime valor) {
  WriteString(secao, chave, TimeToStr(valor));
}

void TIniFile::WriteDateTime(std::string_view secao, std::string_view chave, TDateTime valor) {
  WriteString(secao, chave, DateTimeToStr(valor));
}

void TIniFile::DeleteKey(std::string_view secao, std::string_view chave) {
  std::lock_guard lock(mutexEscrita);
  const TTravaArquivo trava(arquivo_);
  Documento doc = Carregar(arquivo_, Uso::Escrita);
  const auto faixa = Secao(doc, secao);
  // A missing section or key leaves the file unwritten.
  if (!faixa) {
    return;
  }
  for (std::size_t i = faixa->first + 1; i < faixa->second; ++i) {
    if (doc.linhas[i].tipo == Linha::Tipo::Chave && IguaisSemCaixa(doc.linhas[i].nome, chave)) {
      // Only the first matching key is removed; a repeated key stays.
      doc.linhas.erase(doc.linhas.begin() + static_cast<std::ptrdiff_t>(i));
      Salvar(arquivo_, doc);
      return;
    }
  }
}

} // namespace sondex
