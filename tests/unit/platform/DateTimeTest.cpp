// Regional date and time formatting and parsing, and the OLE date arithmetic.
#include "platform/DateTime.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

using testing::Momento;

// Day 0 is 30/12/1899 and 1/1/1900 is day 2. The fraction is the time of day, so noon is 0.5.
TEST(TDateTime, OleDayNumbersMatchThePlatform) {
  EXPECT_DOUBLE_EQ(TDateTime::EncodeDate(1899, 12, 30).Value(), 0.0);
  EXPECT_DOUBLE_EQ(TDateTime::EncodeDate(1900, 1, 1).Value(), 2.0);
  EXPECT_DOUBLE_EQ(TDateTime::EncodeDate(2025, 3, 7).Value(), 45723.0);
  EXPECT_DOUBLE_EQ(Momento(1899, 12, 30, 12).Value(), 0.5);
  // For 29/12/1899 06:00 the day is -1 and the quarter day is added away from zero, giving -1.25
  // rather than -0.75.
  EXPECT_DOUBLE_EQ(Momento(1899, 12, 29, 6).Value(), -1.25);
}

TEST(TDateTime, DecodeRoundTripsEveryMillisecondField) {
  // 2024 is a leap year, so 29/02 is valid. The last millisecond of the day must decode without
  // rounding into the next day.
  const TDateParts p = Momento(2024, 2, 29, 23, 59, 59, 999).Decode();
  EXPECT_EQ(p.Year, 2024);
  EXPECT_EQ(p.Month, 2);
  EXPECT_EQ(p.Day, 29);
  EXPECT_EQ(p.Hour, 23);
  EXPECT_EQ(p.Minute, 59);
  EXPECT_EQ(p.Second, 59);
  EXPECT_EQ(p.MilliSecond, 999);
}

TEST(TDateTime, IncrementsCrossMidnightAndMonths) {
  // 23:59:30 plus 45 s is 00:00:15 on the next day, which in 2025 (not a leap year) is 1 March.
  EXPECT_EQ(Momento(2025, 2, 28, 23, 59, 30).IncSecond(45), Momento(2025, 3, 1, 0, 0, 15));
  EXPECT_EQ(Momento(2025, 1, 1, 0, 0, 30).IncSecond(-60), Momento(2024, 12, 31, 23, 59, 30));
  // The gap is 60.5 s, and SecondsBetween reports 60 whole seconds.
  EXPECT_EQ(SecondsBetween(Momento(2025, 3, 7, 10), Momento(2025, 3, 7, 9, 58, 59, 500)), 60);
}

// Before the epoch a later hour of the same day has a more negative value (08:00 is -1.333…, 16:00
// is -1.666…). These checks therefore require ordering and IncSecond to follow the instant, not
// the raw double.
TEST(TDateTime, InstantsBeforeTheEpochOrderAndMoveLikeAnyOther) {
  // Before 30/12/1899 the day is negative but the time is still a positive fraction of it.
  EXPECT_LT(Momento(1899, 12, 29, 8), Momento(1899, 12, 29, 16));
  EXPECT_LT(Momento(1899, 12, 29, 23, 59, 59), Momento(1899, 12, 30));
  EXPECT_LT(Momento(225, 1, 2, 0, 0, 1), Momento(225, 1, 2, 0, 0, 2));
  struct Caso {
    TDateTime inicio;
    std::int64_t segundos;
    TDateTime fim;
  };
  // The middle cases cross the epoch's midnight in both directions. The last one applies a zero
  // increment in year 225.
  const Caso casos[] = {
      {Momento(1899, 12, 29, 8), 8 * 3600, Momento(1899, 12, 29, 16)},
      {Momento(1899, 12, 29, 23, 59, 30), 45, Momento(1899, 12, 30, 0, 0, 15)},
      {Momento(1899, 12, 30, 0, 0, 15), -45, Momento(1899, 12, 29, 23, 59, 30)},
      {Momento(225, 1, 2), 0, Momento(225, 1, 2)},
  };
  for (const auto& c : casos) {
    // The trace shows the starting instant in the output of any failing case.
    SCOPED_TRACE(FormatDateTime("yyyy-mm-dd hh:nn:ss", c.inicio));
    const TDateTime fim = c.inicio.IncSecond(c.segundos);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", fim),
              FormatDateTime("yyyy-mm-dd hh:nn:ss", c.fim));
    // Rebuilding from the millisecond count must land on the same hour as the expected instant.
    EXPECT_EQ(TDateTime::FromTotalMilliSeconds(fim.TotalMilliSeconds()).Decode().Hour,
              c.fim.Decode().Hour);
  }
  // A date read with an offset goes through the millisecond count both ways.
  const TDateTime lida = ISO8601ToDate("0225-01-02");
  // A date-only ISO text reads as midnight of that day.
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", lida), "0225-01-02 00:00:00");
  // DateToISO8601 appends the local offset, and reading it back must give the same instant.
  EXPECT_EQ(ISO8601ToDate(DateToISO8601(lida)), lida);
}

TEST(TDateTime, RejectsImpossibleDates) {
  // 2025 has no 29 February, and hour 24 is out of range. Both raise EConvertError instead of
  // wrapping.
  EXPECT_THROW(TDateTime::EncodeDate(2025, 2, 29), EConvertError);
  EXPECT_THROW(TDateTime::EncodeTime(24, 0, 0, 0), EConvertError);
}

// Uppercase YYYY/MM/DD act like the lowercase forms. "mm" right after "hh" means minutes, "z" is
// unpadded (42) while "zzz" pads (042), quoted text is copied as is, and "c" and "ddddd tt" give
// date and time.
TEST(FormatDateTime, Patterns) {
  const TDateTime t = Momento(2025, 3, 7, 9, 5, 3, 42);
  struct Caso {
    const char* formato;
    const char* esperado;
  } casos[] = {
      {"dd/mm/yyyy", "07/03/2025"},
      {"hh:nn:ss", "09:05:03"},
      {"YYYY-MM-DD hh:nn:ss", "2025-03-07 09:05:03"},
      {"YYYYMMDD_hhnnsszzz", "20250307_090503042"},
      {"d/m/yy h:n:s.z", "7/3/25 9:5:3.42"},
      {"hh:mm", "09:05"},
      {"'dia' dd", "dia 07"},
      {"c", "07/03/2025 09:05:03"},
      {"ddddd tt", "07/03/2025 09:05:03"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormatDateTime(c.formato, t), c.esperado) << c.formato;
  }
  // For a value with no time part, "c" gives only the date.
  EXPECT_EQ(FormatDateTime("c", TDateTime::EncodeDate(2025, 3, 7)), "07/03/2025");
}

TEST(RegionalText, RoundTripsInTheBrazilianFormats) {
  // DatePart and TimePart are the halves that the date-only and time-only round trips must return.
  const TDateTime t = Momento(2025, 12, 31, 23, 59, 58);
  EXPECT_EQ(DateToStr(t), "31/12/2025");
  EXPECT_EQ(TimeToStr(t), "23:59:58");
  EXPECT_EQ(DateTimeToStr(t), "31/12/2025 23:59:58");
  EXPECT_EQ(StrToDateTime(DateTimeToStr(t)), t);
  EXPECT_EQ(StrToDate(DateToStr(t)), t.DatePart());
  EXPECT_EQ(StrToTime(TimeToStr(t)), t.TimePart());
}

// Blanks around the text are ignored, day and month may have one digit, seconds may be left out,
// and a two-digit year goes through the century window tested below.
TEST(RegionalText, ParsesTheFormsTheStationUses) {
  struct Caso {
    const char* texto;
    TDateTime esperado;
  } casos[] = {
      {"07/03/2025", Momento(2025, 3, 7)},
      {" 7/3/2025 ", Momento(2025, 3, 7)},
      {"07/03/25 14:30:00", Momento(2025, 3, 7, 14, 30)},
      {"01/01/1988", Momento(1988, 1, 1)},
      {"07/03/2025 8:00", Momento(2025, 3, 7, 8)},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(StrToDateTime(c.texto), c.esperado) << c.texto;
  }
  // AM/PM may come before or after the time, and "12 am" is midnight.
  struct CasoHora {
    const char* texto;
    TDateTime esperado;
  } horas[] = {
      {"08:00", TDateTime::EncodeTime(8, 0, 0, 0)},
      {"00:00:01", TDateTime::EncodeTime(0, 0, 1, 0)},
      {"2:15 PM", TDateTime::EncodeTime(14, 15, 0, 0)},
      {"PM 2:15", TDateTime::EncodeTime(14, 15, 0, 0)},
      {"12 am", TDateTime::EncodeTime(0, 0, 0, 0)},
      // The minutes are optional after the hour, and blanks may precede every part.
      {"12", TDateTime::EncodeTime(12, 0, 0, 0)},
      {"8", TDateTime::EncodeTime(8, 0, 0, 0)},
      {"08 : 00", TDateTime::EncodeTime(8, 0, 0, 0)},
      {" 8 :5: 7 ", TDateTime::EncodeTime(8, 5, 7, 0)},
      // The fraction after the seconds is a count of milliseconds as written.
      {"08:00:03,5", TDateTime::EncodeTime(8, 0, 3, 5)},
      {"08:00:03.042", TDateTime::EncodeTime(8, 0, 3, 42)},
  };
  for (const auto& c : horas) {
    EXPECT_EQ(StrToTime(c.texto), c.esperado) << c.texto;
  }
  // A date followed by a bare hour is also accepted.
  EXPECT_EQ(StrToDateTime("07/03/2025 8"), Momento(2025, 3, 7, 8));
}

// The message quotes the input as given. An ISO date and trailing characters are rejected, as is
// an impossible day.
TEST(RegionalText, MalformedTextRaisesConversionErrors) {
  struct Caso {
    const char* texto;
    const char* mensagem;
  } datas[] = {{"31/02/2025", "'31/02/2025' is not a valid date"},
               {"2025-03-07", "'2025-03-07' is not a valid date"},
               {"", "'' is not a valid date"},
               {"07/03/2025x", "'07/03/2025x' is not a valid date"}};
  for (const auto& c : datas) {
    try {
      StrToDate(c.texto);
      ADD_FAILURE() << c.texto;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
      EXPECT_EQ(e.ClassName(), "EConvertError");
    }
  }
  // "8:" fails because a colon must be followed by minutes, even though a bare hour is valid. "13
  // PM" is out of range, and 1000 ms does not fit in a second.
  for (const char* hora :
       {"8h00", "25:00", "12:60", "ab:cd", "12:00:00:00", "8:", "13 PM", "08:00:03.1000"}) {
    EXPECT_THROW(StrToTime(hora), EConvertError) << hora;
  }
  EXPECT_THROW(StrToDateTime("07/03/2025 x"), EConvertError);
}

TEST(RegionalText, ShortAndMissingYearsFollowTheProcessClock) {
  // The fake clock is installed only while the texts are converted and is removed before the
  // checks, so later tests see the process clock again.
  testing::FakeClock relogio(Momento(2080, 6, 1));
  InstalarRelogio(&relogio);
  const TDateTime curto = StrToDate("07/03/25");
  const TDateTime semAno = StrToDate("07/03");
  InstalarRelogio(nullptr);
  // Two-digit years fall within 50 years of the clock's year.
  EXPECT_EQ(curto, Momento(2125, 3, 7));
  EXPECT_EQ(semAno, Momento(2080, 3, 7));
}

TEST(RegionalText, FollowsTheProcessSettings) {
  // ShortDateFormat drives both formatting and parsing here, so the day and month swap in both
  // directions.
  TFormatSettings eua;
  eua.ShortDateFormat = "mm/dd/yyyy";
  EXPECT_EQ(DateToStr(Momento(2025, 3, 7), eua), "03/07/2025");
  EXPECT_EQ(StrToDate("03/07/2025", eua), Momento(2025, 3, 7));
  // DateSeparator replaces each '/' of the format in the output.
  eua.DateSeparator = '-';
  EXPECT_EQ(DateToStr(Momento(2025, 3, 7), eua), "03-07-2025");
}

TEST(Iso8601, ReadsOffsetsAndWritesTheLocalOffset) {
  // With no offset in the text, the value is taken as local time.
  const TDateTime local = ISO8601ToDate("2025-03-07T09:05:03.042");
  EXPECT_EQ(local, Momento(2025, 3, 7, 9, 5, 3, 42));
  const std::string texto = DateToISO8601(local);
  // Only the first 23 characters are compared, because the written text carries the local offset
  // after them.
  EXPECT_EQ(texto.substr(0, 23), "2025-03-07T09:05:03.042");
  EXPECT_EQ(ISO8601ToDate(texto), local);
  EXPECT_THROW(ISO8601ToDate("07/03/2025"), EConvertError);
}

} // namespace
} // namespace sondex
