// Tests of the file-series dialog: the names of a series with the prefix
// shortened to fit 8 characters, and the prefix and first-number items as
// a user types into them (a reserved device name and a number past 1000
// refused, the kept value shown again), on the headless screen.
#include "dlgficmu.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogos.h"
#include "dlginfo.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "velkconf.h"

namespace {

struct Serie {
    const char *prefijo;
    int32_t desde, ficheros;
    const char *primero, *ultimo, *prefijo_final;
};

// By hand: the last number's digits and the 8 characters of a base name.
TEST(SerieDeFicheros, ElPrefijoSeAcortaParaQueQuepaElUltimoNumero)
{
    const Serie casos[] = {
        {"FILE", 0, 3, "/CAD/OBRA/FILE0.DXF", "/CAD/OBRA/FILE2.DXF", "FILE"},
        {"PLANOS", 995, 12, "/CAD/OBRA/PLAN995.DXF", "/CAD/OBRA/PLAN1006.DXF", "PLAN"},
        {"PLANOS", 0, 100, "/CAD/OBRA/PLANOS0.DXF", "/CAD/OBRA/PLANOS99.DXF", "PLANOS"},
        {"ABCDEFGH", 7, 1, "/CAD/OBRA/ABCDEFG7.DXF", "/CAD/OBRA/ABCDEFG7.DXF", "ABCDEFG"},
    };
    for (const Serie &c : casos) {
        SCOPED_TRACE(c.prefijo);
        DatosDlgFicheros d;
        ASSERT_TRUE(dlgficmu_prepara("/CAD/", "OBRA", "DXF", c.ficheros, &d));
        snprintf(d.prefijo, sizeof d.prefijo, "%s", c.prefijo);
        d.comenzandopor = c.desde;
        dlgficmu_ajusta_prefijo(&d);
        EXPECT_STREQ(d.prefijo, c.prefijo_final);
        EXPECT_EQ(dlgficmu_nombre(&d, 0), c.primero);
        EXPECT_EQ(dlgficmu_nombre(&d, c.ficheros - 1), c.ultimo);
    }
    DatosDlgFicheros d;
    EXPECT_FALSE(dlgficmu_prepara("/CAD", "../FUERA", "DXF", 2, &d));
    EXPECT_FALSE(dlgficmu_prepara("/CAD", std::string(60, 'A').c_str(), "DXF", 2, &d));
    EXPECT_FALSE(dlgficmu_prepara(std::string(90, 'C').c_str(), "OBRA", "DXF", 2, &d));
    EXPECT_FALSE(dlgficmu_prepara("/CAD", "OBRA", "DXF", 0, &d));
}

class DialogoSerie : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    int32_t idioma = 0;
    void SetUp() override
    {
        idioma = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_fuentes(unidad.actual());
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla);
        Internacional.idioma = idioma;
    }
};

// Typed into the dialog's items: LPL1 is taken, LPT1 refused and LPL1 shown
// again; 995 with 12 files shortens PLANOS to PLAN; 1001 is refused and 995
// shown again.
TEST_F(DialogoSerie, LoQueSeTecleaEnElPrefijoYElPrimerNumero)
{
    DatosDlgFicheros d;
    ASSERT_TRUE(dlgficmu_prepara("\\CAD", "OBRA", "DXF", 12, &d));
    qdlog q = dlgficmu_crea(&d);
    ASSERT_NE(q, nullptr);
    auto texto = [&](int16_t id) { return std::string(dlg_GetTextoItem(dlg_GetItem(q, id))); };
    auto teclea = [&](int16_t id, const char *t) {
        dlg_SetTextoItem(q, dlg_GetItem(q, id), t);
        dlgficmu_item(q, dlg_GetItem(q, id), nullptr);
    };
    EXPECT_EQ(texto(1), "\\CAD\\OBRA");
    EXPECT_EQ(texto(PREFIJO), "FILE");
    EXPECT_EQ(texto(DLGFICMU_PRIMERO), "\\CAD/OBRA/FILE0.DXF");
    EXPECT_EQ(texto(DLGFICMU_ULTIMO), "\\CAD/OBRA/FILE11.DXF");
    teclea(PREFIJO, "LPL1");
    EXPECT_STREQ(d.prefijo, "LPL1");
    teclea(PREFIJO, "LPT1");   // a device's name
    EXPECT_STREQ(d.prefijo, "LPL1");
    EXPECT_EQ(texto(PREFIJO), "LPL1");
    teclea(PREFIJO, "PLANOS");
    teclea(COMENZANDOPOR, "995");
    EXPECT_EQ(d.comenzandopor, 995);
    EXPECT_STREQ(d.prefijo, "PLAN");
    EXPECT_EQ(texto(PREFIJO), "PLAN");
    EXPECT_EQ(texto(DLGFICMU_ULTIMO), "\\CAD/OBRA/PLAN1006.DXF");
    teclea(COMENZANDOPOR, "1001");
    EXPECT_EQ(d.comenzandopor, 995);
    EXPECT_EQ(texto(COMENZANDOPOR), "995");
    dlg_LiberaDlog(q);
}

}  // namespace
