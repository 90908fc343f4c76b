// Headless message boxes: the answer queue, the record, beeps and cursor.
#include "plat_caja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Runs message boxes that nobody has to answer: each takes the next answer from a queue, or its
// first button when the queue is empty, then writes a line on stderr and leaves a record to read
// back. Queue, records, beep count and cursor counter are global to the process, so the fixture
// resets them before and after each test; otherwise a leftover answer would go to a box of the
// next test.
class Caja : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override { plat_caja_reinicia(); }
};

TEST_F(Caja, EmptyQueueGivesTheFirstButton)
{
    struct { int botones, respuesta; } casos[] = {
        {PLAT_MB_OK, PLAT_ID_OK},
        {PLAT_MB_SINO, PLAT_ID_SI},
        {PLAT_MB_ANULAR_REINTENTAR_OMITIR, PLAT_ID_ANULAR},
    };
    // The button set is printed on failure, to tell which row of the table failed.
    for (const auto &c : casos)
        EXPECT_EQ(plat_caja_mensaje("t", "c", c.botones, PLAT_MB_SIN_ICONO), c.respuesta) << c.botones;
}

TEST_F(Caja, QueuedAnswersComeInOrder)
{
    plat_caja_encola_respuesta(PLAT_ID_NO);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_SI);
    EXPECT_EQ(plat_caja_mensaje("1", nullptr, PLAT_MB_SINO, PLAT_MB_PREGUNTA), PLAT_ID_NO);
    EXPECT_EQ(plat_caja_mensaje("2", nullptr, PLAT_MB_ANULAR_REINTENTAR_OMITIR, PLAT_MB_ERROR),
              PLAT_ID_OMITIR);
    EXPECT_EQ(plat_caja_mensaje("3", nullptr, PLAT_MB_SINO, PLAT_MB_PREGUNTA), PLAT_ID_SI);
    // The three answers are used up, so this box falls back to its first button.
    EXPECT_EQ(plat_caja_mensaje("4", nullptr, PLAT_MB_SINO, PLAT_MB_PREGUNTA), PLAT_ID_SI);

    plat_caja_encola_respuesta(PLAT_ID_NO);
    // Had the queued NO survived, the next box would return it instead of SI.
    plat_caja_vacia_cola();
    EXPECT_EQ(plat_caja_mensaje("5", nullptr, PLAT_MB_SINO, PLAT_MB_PREGUNTA), PLAT_ID_SI);
}

TEST_F(Caja, AnswerThatIsNoButtonOfTheBoxIsRefused)
{
    plat_caja_encola_respuesta(PLAT_ID_SI);
    plat_caja_encola_respuesta(PLAT_ID_NO);
    testing::internal::CaptureStderr();
    // SI is taken from the queue, found not to be a button of an OK box, and replaced by the first
    // button with a complaint on stderr.
    EXPECT_EQ(plat_caja_mensaje("aviso", "c", PLAT_MB_OK, PLAT_MB_INFORMACION), PLAT_ID_OK);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no es un boton"), std::string::npos) << err;
    // The wrong answer was used up; the next one goes to the next box.
    EXPECT_EQ(plat_caja_mensaje("p", "c", PLAT_MB_SINO, PLAT_MB_PREGUNTA), PLAT_ID_NO);
}

TEST_F(Caja, RecordsEveryBoxAndTracesIt)
{
    plat_caja_encola_respuesta(PLAT_ID_REINTENTAR);
    testing::internal::CaptureStderr();
    // The bytes F3 and ED are single accented letters in the ANSI page. A hex escape runs on over
    // every hex digit after it; here n and t end it, but a letter from a to f would be swallowed.
    plat_caja_mensaje("Cami\xF3n\nsin carga", "T\xEDtulo", PLAT_MB_ANULAR_REINTENTAR_OMITIR,
                      PLAT_MB_EXCLAMACION);
    plat_caja_mensaje(nullptr, nullptr, PLAT_MB_OK, PLAT_MB_ERROR);
    std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    const plat_caja_registro_t *r = plat_caja_mostrada(0);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->texto, "Cami\xF3n\nsin carga");             // kept in the ANSI page
    EXPECT_STREQ(r->titulo, "T\xEDtulo");
    EXPECT_EQ(r->botones, PLAT_MB_ANULAR_REINTENTAR_OMITIR);
    EXPECT_EQ(r->icono, PLAT_MB_EXCLAMACION);
    EXPECT_EQ(r->respuesta, PLAT_ID_REINTENTAR);
    r = plat_caja_mostrada(1);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->texto, "");
    EXPECT_STREQ(r->titulo, "Error");                           // the system's default caption
    // An index past the last record or below zero gives null, not a neighbouring record.
    EXPECT_EQ(plat_caja_mostrada(2), nullptr);
    EXPECT_EQ(plat_caja_mostrada(-1), nullptr);

    // One UTF-8 line a box.
    EXPECT_NE(err.find("T\xC3\xADtulo: Cami\xC3\xB3n | sin carga -> Reintentar\n"), std::string::npos)
        << err;
    // The line break inside the first text is traced as a bar, so two boxes make exactly two
    // lines.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);
}

TEST_F(Caja, CutsLongTextsToTheRecord)
{
    std::string largo(10000, 'x'), titulo(1000, 't');
    // Captured only to keep the long trace out of the test's output.
    testing::internal::CaptureStderr();
    plat_caja_mensaje(largo.c_str(), titulo.c_str(), PLAT_MB_OK, PLAT_MB_SIN_ICONO);
    testing::internal::GetCapturedStderr();
    const plat_caja_registro_t *r = plat_caja_mostrada(0);
    ASSERT_NE(r, nullptr);
    // One byte of each array is left for the terminator, so the record remains a valid C string.
    EXPECT_EQ(std::string(r->texto), largo.substr(0, sizeof r->texto - 1));
    EXPECT_EQ(std::string(r->titulo), titulo.substr(0, sizeof r->titulo - 1));
}

TEST_F(Caja, BeepsAndCursorAreCounted)
{
    EXPECT_EQ(plat_ultimo_pitido(), -1);
    plat_pitido(PLAT_PITIDO_ERROR);
    plat_pitido(PLAT_PITIDO_PREGUNTA);
    EXPECT_EQ(plat_num_pitidos(), 2);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_PREGUNTA);

    plat_muestra_cursor(FALSO);
    plat_muestra_cursor(FALSO);
    plat_muestra_cursor(CIERTO);
    // The counter starts at 0 and goes to -1, -2 and back to -1: hiding twice needs showing twice.
    EXPECT_EQ(plat_contador_cursor(), -1);

    // Leaves a record behind, so that the zero count after the reset means something.
    plat_caja_encola_respuesta(PLAT_ID_NO);
    plat_caja_mensaje("x", nullptr, PLAT_MB_OK, PLAT_MB_SIN_ICONO);
    plat_caja_reinicia();
    EXPECT_EQ(plat_num_pitidos(), 0);
    EXPECT_EQ(plat_ultimo_pitido(), -1);
    EXPECT_EQ(plat_contador_cursor(), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    plat_caja_encola_respuesta(PLAT_ID_NO);
    plat_caja_reinicia();                                       // the queue goes too
    EXPECT_EQ(plat_caja_mensaje("p", nullptr, PLAT_MB_SINO, PLAT_MB_PREGUNTA), PLAT_ID_SI);
}

}  // namespace
