// Tests of the error-message file MOSERR.TXT: appending across runs, the
// message lines and their bound, the switch MOSTRAR_ERR.
#include "moserr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "obra.h"
#include "prueba_ficheros_obra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

std::string sistema(const char *ruta) { return prueba_sistema(ruta); }
std::string contenido(const std::string &ruta) { return prueba_contenido(ruta); }

class Moserr : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        ruta_ = prueba_sistema_libera(moe_nombre_fichero());
    }
    void TearDown() override
    {
        if (moe_file != NULL) moe_cierra();
        PruebaFicherosObra::TearDown();
    }
    std::string ruta_;
};

}  // namespace

TEST_F(Moserr, DosEjecucionesAnyadenAlFinal)
{
    EXPECT_TRUE(moe_activo());
    moe_abre();
    ASSERT_NE(moe_file, nullptr);
    moe_escribe("uno", CIERTO);
    moe_escribe("sin salto ", FALSO);
    moe_escribe("dos", CIERTO);
    moe_cierra();
    EXPECT_EQ(moe_file, nullptr);
    EXPECT_EQ(contenido(ruta_), "uno\r\nsin salto dos\r\n");

    moe_abre();   // the second run opens it for update
    moe_escribe("tres", CIERTO);
    moe_cierra();
    EXPECT_EQ(contenido(ruta_), "uno\r\nsin salto dos\r\ntres\r\n");
}

TEST_F(Moserr, MensajeConNumeroYSuLimite)
{
    moe_abre();
    moe_escribe_mensaje(468, 3);
    moe_cierra();
    EXPECT_EQ(contenido(ruta_), std::string(msg_texto("/usr/VELK/BRALDEN/UNIDIR", 468)) + " 3:\r\n");

    // A text of 94 characters fits with its blank, number and colon; a
    // longer one is reported and cut to the 100 characters of the line.
    const std::string t94(94, 'a'), t150(150, 'b');
    prueba_escribe_catalogo_entorno(unidad, 2300, {{1, t94}, {2, t150}});
    msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
    std::filesystem::remove(ruta_);
    moe_abre();
    moe_escribe_mensaje(1, 7);
    const auto informes = prueba_informes([] { moe_escribe_mensaje(2, 12345); });
    moe_cierra();
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_THAT(informes[0], Informe("strlen(msg) < 95"));
    EXPECT_EQ(contenido(ruta_), t94 + " 7:\r\n" + std::string(99, 'b') + "\r\n");
}

TEST_F(Moserr, ConMostrarErrNoSeEscribeNada)
{
    // The switch is read once a process: the child runs from a fresh start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("MOSTRAR_ERR", "", 1);
            moe_abre();
            moe_escribe_mensaje(468, 1);
            const bool nada = moe_file == NULL && !moe_activo() && !std::filesystem::exists(ruta_);
            TearDown();
            std::error_code ec;
            std::filesystem::remove_all(unidad.raiz(), ec);   // the child's own drive goes with it
            _exit(nada ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Moserr, BorraLosTemporalesDeTrabajo)
{
    const std::string carpeta = sistema("/TRABAJO/");
    std::filesystem::create_directories(carpeta);
    for (const char *n : {"ALIVIGAS.TMP", "VIGUETAS.TMP", "ALIVTAS.TMP", "VTS00000.TMP", "OTRO.TMP"})
        std::ofstream(carpeta + n) << "x";
    setenv("VOXU", "/TRABAJO/", 1);
    moe_borra_temporales();
    unsetenv("VOXU");
    EXPECT_FALSE(std::filesystem::exists(carpeta + "ALIVIGAS.TMP"));
    EXPECT_FALSE(std::filesystem::exists(carpeta + "VTS00000.TMP"));
    EXPECT_TRUE(std::filesystem::exists(carpeta + "OTRO.TMP"));
    moe_borra_temporales();   // nothing left: nothing to do
}
