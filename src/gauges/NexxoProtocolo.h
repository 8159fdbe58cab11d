// The Nexxo gauge's serial frames: parenthesised bodies with an additive check character, the
// measurement order and the data request, the data answer's fields, and the family's reader.
#pragma once

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "reading/ContextoLeitura.h"
#include "reading/Enlace.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sondex {

// How much a read of the gauge's answer takes at most.
inline constexpr std::size_t kMaximoRespostaNexxo = 200;
// How long the gauge takes to measure a tank once ordered to.
inline constexpr int kEsperaMedidaNexxoMs = 60000;

// "(" + body + check character + ")": the check character is the sum of the body's bytes modulo
// 256, with "*" sent instead when that sum is the code of "(".
std::string checkSumNexxo(std::string_view corpo);

// The parts of a data answer the reader uses (positions from 1): characters 2-3, the tank
// number, and characters 18-23, the volume field. Each is what the answer has of them, so a
// short answer gives shorter (or empty) parts.
struct TRespostaNexxo {
  std::string tanque;
  std::string volume;
};
TRespostaNexxo DecompoeRespostaNexxo(std::string_view resposta);

// The volume field as a number: exactly six decimal digits; nothing otherwise (an answer cut
// before its end included).
std::optional<int> VolumeNexxo(std::string_view campo);

// Orders a measurement of the tank ("@M" + tank): logs "Solicita Medida tanque" and the frame,
// sends it, waits a minute on the clock for the gauge to measure and logs what it answered
// ("Retorno" + text), which is not otherwise used.
void solicitaMedidaNexxo(TRelogio& relogio, TEnlace& porta, std::string_view tanque);

// Asks for the tank's data ("$H" + tank), waits "TEMPO" ms and reads the answer. Nothing read:
// "NÃO FOI POSSIVEL LER STRING NA PORTA" and the process restarts (should the restart return,
// EInOutError is raised). An answer for another tank: "Tanque de envio:" + tank + " diferente do
// retorno:" + its number, and 0. Otherwise the volume; a volume field that is not six digits
// raises EConvertError.
double getDadosNexxo(const TIniFile& ini, TRelogio& relogio, TEnlace& porta,
                     std::string_view tanque);

// The reader: opens the serial port, orders and reads each gauged tank in list order, uploads
// the volumes above 0 and closes the port.
void LeituraTanquesNexxo(TContextoLeitura& contexto);

} // namespace sondex
