// The piece-kind picker and the reference dialog driven by scripted
// events: the buttons each box offers and the kind each gives, the current
// button, the box's place, cancelling; the reference and its flag written
// back only when accepted, a reference longer than 5 characters reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "dgmodref.h"
#include "dgtpil.h"
#include "dialogos_prueba.h"
#include "dlgextns.h"
#include "plat_entrada.h"
#include "prueba_informes.h"
#include "utilbmp.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class DialogosPieza : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        internacional_ = Internacional;
        Internacional.idioma = 1;   // the resources the build compiled
        std::error_code ec;
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"), ec);
        std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN/TPILAR.MMN",
                                   unidad.en("usr/VELK/BRALDEN/TPILAR.MMN"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        pantalla_dialogos_abre(unidad, &pantalla_);
        guion_reinicia();
        dgtpil_pon_observador(guion_observador);
        dgmodref_pon_observador(guion_observador);
    }
    void TearDown() override
    {
        dgtpil_pon_observador(NULL);
        dgmodref_pon_observador(NULL);
        pantalla_dialogos_cierra(&pantalla_);
        Internacional = internacional_;
        PruebaCajas::TearDown();
    }
    pantalla_planta_t pantalla_;
    decltype(Internacional) internacional_;
};

// Each box's buttons (pictures of TPILAR.MMN by item number) and what a
// click on each gives; the box's right edge at the x asked for.
TEST_F(DialogosPieza, CadaBotonDaSuTipo)
{
    struct Caso {
        BOOL pilar;
        int16_t boton;
        int tipo;
        BOOL traspuesta;
    } casos[] = {{FALSO, 0, DGTPIL_CIRCULAR, FALSO}, {FALSO, 1, DGTPIL_RECTANGULAR, FALSO},
                 {CIERTO, 0, DGTPIL_CIRCULAR, FALSO}, {CIERTO, 1, DGTPIL_RECTANGULAR, FALSO},
                 {CIERTO, 2, DGTPIL_METALICA, FALSO}, {CIERTO, 3, DGTPIL_METALICA, CIERTO}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.pilar << " " << c.boton);
        static int botones, con_imagen;
        static int16_t derecha, arriba;
        botones = con_imagen = 0;
        const int16_t b = c.boton;
        guion_reinicia();
        guion_prueba().pasos = {[b](qdlog d) {
            for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
                botones++;
                if (bmc_ImagenDeItem(it) != NULL) con_imagen++;
            }
            derecha = d->rect.right;
            arriba = d->rect.top;
            dlg_PulsaBoton(d, b, NULL);
        }};
        int tipo = DGTPIL_RECTANGULAR;
        BOOL tr = FALSO;
        EXPECT_EQ(dgtpil_tipo(c.pilar, 400, 60, &tipo, &tr), c.boton + 4);
        EXPECT_EQ(botones, c.pilar ? 4 : 2);
        EXPECT_EQ(con_imagen, botones);
        EXPECT_EQ(derecha, 400);
        EXPECT_EQ(arriba, 60);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(tr, c.traspuesta);
    }
}

// Escape leaves the kind and the flag as they were.
TEST_F(DialogosPieza, CancelarDejaElTipo)
{
    guion_prueba().pasos = {[](qdlog) { plat_entrada_tecla(PLAT_VK_ESCAPE); }};
    int tipo = DGTPIL_METALICA;
    BOOL tr = CIERTO;
    EXPECT_EQ(dgtpil_tipo(CIERTO, 300, 10, &tipo, &tr), 0);
    EXPECT_EQ(tipo, DGTPIL_METALICA);
    EXPECT_EQ(tr, CIERTO);
}

// The reference dialog: accepted, the typed reference and the flag; the
// same typed and cancelled, both as they were; a 6-character reference is
// an assertion report.
TEST_F(DialogosPieza, ReferenciaYReferenciasConsecutivas)
{
    char *ref = cad_duplica("P1");
    BOOL seguidas = FALSO;
    for (bool acepta : {false, true}) {
        SCOPED_TRACE(acepta);
        static std::string visto;
        guion_reinicia();
        guion_prueba().pasos = {[acepta](qdlog d) {
            visto = dlg_GetTextoItem(dlg_GetItem(d, 3));
            dlg_SetTextoItem(d, dlg_GetItem(d, 3), "M7");
            dlg_MarcaItem(dlg_GetItem(d, 4), CIERTO);
            if (acepta) dlg_PulsaBoton(d, 0, NULL);
            else plat_entrada_tecla(PLAT_VK_ESCAPE);
        }};
        EXPECT_EQ(dgmodref_dialogo(&ref, &seguidas), acepta ? 1 : 0);
        EXPECT_EQ(visto, "P1");
        EXPECT_STREQ(ref, acepta ? "M7" : "P1");
        EXPECT_EQ(seguidas, acepta ? CIERTO : FALSO);
    }
    cad_libera(ref);
    ref = cad_duplica("ABCDEF");
    guion_reinicia();
    guion_prueba().pasos = {[](qdlog) { plat_entrada_tecla(PLAT_VK_ESCAPE); }};
    EntornoPrueba con_cajas("VELKTEST", nullptr);   // the report is a box answered Ignore, not the test run's end
    const auto cajas = prueba_informes([&] { dgmodref_dialogo(&ref, &seguidas); });
    bool informado = false;
    for (const std::string &t : cajas) informado = informado || t.find("strlen(ref) <= 5") != std::string::npos;
    EXPECT_TRUE(informado);
    cad_libera(ref);
}

}  // namespace
