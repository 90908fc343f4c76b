// Tests of the title blocks: the size file's bytes (0.18 x 0.06 m is 1800 and
// 600; 0.123456 m is stored 1234 and read 0.1234); the catalogue of a folder
// with a block without drawing, a damaged size file and odd names; the
// folder of the language; creation, replacement (the drawing moved aside and
// put back when the conversion fails) and deletion with a test converter;
// a stop before the rename leaves the old size file whole.
#include "tplcaj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "prueba_informes.h"
#include "velkconf.h"
#include "velkfile.h"

namespace {

const UnidadPrueba *s_unidad = nullptr;

class Cajetines : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        s_unidad = &unidad;
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    std::string en(const std::string &f) const { return unidad.en("usr/VELK/PLANOS/CAJET001/" + f); }
    static std::string enteros(int32_t w, int32_t h)
    {
        std::string b(8, '\0');
        for (int i = 0; i < 4; i++) {
            b[i] = static_cast<char>((static_cast<uint32_t>(w) >> (8 * i)) & 0xFF);
            b[4 + i] = static_cast<char>((static_cast<uint32_t>(h) >> (8 * i)) & 0xFF);
        }
        return b;
    }
    std::vector<std::string> nombres(const lista_cajetines_t &c)
    {
        std::vector<std::string> v;
        for (int32_t i = 0; i < c.numero; i++) v.push_back(c.cajetin[i].nombre);
        return v;
    }
    int32_t idioma_ = 0;
};

TEST_F(Cajetines, FicheroDeTamanyo)
{
    ASSERT_TRUE(tpl_graba_dimensiones_cajetin("A", 0.18, 0.06));
    EXPECT_EQ(UnidadPrueba::lee(en("A.CAJ")), enteros(1800, 600));
    ASSERT_TRUE(tpl_graba_dimensiones_cajetin("B", 0.123456, 0.5));
    EXPECT_EQ(UnidadPrueba::lee(en("B.CAJ")), enteros(1234, 5000));
    double w, h;
    ASSERT_TRUE(tpl_dimensiones_cajetin("B", &w, &h));
    EXPECT_DOUBLE_EQ(w, 0.1234);
    EXPECT_DOUBLE_EQ(h, 0.5);
    // Every size read and written again keeps its integers.
    for (int32_t n : {1233, 1234, 3, 47, 2147483647}) {
        UnidadPrueba::escribe(en("R.CAJ"), enteros(n, n));
        ASSERT_TRUE(tpl_dimensiones_cajetin("R", &w, &h));
        ASSERT_TRUE(tpl_graba_dimensiones_cajetin("R", w, h));
        EXPECT_EQ(UnidadPrueba::lee(en("R.CAJ")), enteros(n, n)) << n;
    }
    // Sizes the file cannot hold and names no path may be built from.
    EXPECT_FALSE(tpl_graba_dimensiones_cajetin("C", 0., 0.1));
    EXPECT_FALSE(tpl_graba_dimensiones_cajetin("C", 1e7, 0.1));
    for (const char *malo : {"", "NUEVENOMB", "../X", "a/b", "CON", "A B "})
        EXPECT_FALSE(tpl_graba_dimensiones_cajetin(malo, 0.1, 0.1)) << malo;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/X.CAJ")));
}

TEST_F(Cajetines, FicherosDanyados)
{
    struct {
        std::string bytes;
        bool bien;
    } casos[] = {
        {"", false}, {std::string(7, '\x10'), false}, {enteros(0, 600), false}, {enteros(1800, -5), false},
        {enteros(1800, 600), true}, {enteros(1800, 600) + "resto", true},
    };
    for (auto &c : casos) {
        UnidadPrueba::escribe(en("D.CAJ"), c.bytes);
        double w = -1, h = -1;
        EXPECT_EQ(tpl_dimensiones_cajetin("D", &w, &h), c.bien ? CIERTO : FALSO) << c.bytes.size();
        if (!c.bien) {
            EXPECT_EQ(w, 0.);
            EXPECT_EQ(h, 0.);
        }
    }
    double w, h;
    EXPECT_FALSE(tpl_dimensiones_cajetin("NOESTA", &w, &h));
}

TEST_F(Cajetines, CatalogoDeLaCarpeta)
{
    UnidadPrueba::escribe(en("A.CAJ"), enteros(1000, 500));   // no drawing: not a title block
    UnidadPrueba::escribe(en("B.CAJ"), enteros(1800, 600));
    UnidadPrueba::escribe(en("B.FPL"), "x");
    UnidadPrueba::escribe(en("C.CAJ"), std::string(7, '\x01'));   // damaged: left out, warned
    UnidadPrueba::escribe(en("C.FPL"), "x");
    UnidadPrueba::escribe(en("CON.CAJ"), enteros(1, 1));           // a device name
    UnidadPrueba::escribe(en("CON.FPL"), "x");
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CAJET003/E.CAJ"), enteros(1, 1));
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CAJET003/E.FPL"), "x");
    cajetin_plano_t asig[] = {{0, CAJ_FICHERO, 0, 0, "B"}, {1, CAJ_VACIO, 0.2, 0.1, ""}, {2, CAJ_VACIO, 9, 9, ""}};
    lista_cajetines_t c;
    auto cajas = prueba_informes([&] { tpl_lee_catalogo_cajetines(asig, 3, &c); });
    EXPECT_EQ(nombres(c), (std::vector<std::string>{"<#67,8#>", "<#68,8#>", "B"}));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("C.CAJ"), std::string::npos);
    EXPECT_DOUBLE_EQ(c.cajetin[1].ancho, 0.2);
    EXPECT_DOUBLE_EQ(c.cajetin[1].alto, 0.1);
    EXPECT_DOUBLE_EQ(c.cajetin[2].ancho, 0.18);
    EXPECT_EQ(tpl_busca_cajetin_catalogo(&c, "b"), 2);
    tpl_libera_catalogo_cajetines(&c);
    // Language 3 has its own folder.
    Internacional.idioma = 3;
    char carpeta[VELK_MAX_PATH];
    tpl_carpeta_cajetines(carpeta);
    EXPECT_STREQ(carpeta, "/usr/VELK/PLANOS/CAJET003");
    tpl_lee_catalogo_cajetines(NULL, 0, &c);
    EXPECT_EQ(nombres(c), (std::vector<std::string>{"<#67,8#>", "<#68,8#>", "E"}));
    EXPECT_EQ(c.cajetin[1].ancho, 0.);
    tpl_libera_catalogo_cajetines(&c);
}

// The stand-in of the DXF import: writes the drawing and fits the size, or fails.
bool s_falla = false;
BOOL convierte(const char *, const char *fpl, double *ancho, double *alto)
{
    if (s_falla) {
        UnidadPrueba::escribe(s_unidad->en(fpl + 1), "medio");   // a half-made drawing
        return FALSO;
    }
    UnidadPrueba::escribe(s_unidad->en(fpl + 1), "nuevo");
    *alto = *ancho > 0.2 ? 0.125 : 0.06;   // the fitted height
    return CIERTO;
}

TEST_F(Cajetines, CrearSustituirYBorrar)
{
    lista_cajetines_t c;
    tpl_lee_catalogo_cajetines(NULL, 0, &c);
    s_falla = false;
    ASSERT_TRUE(tpl_crea_cajetin(&c, "B", "b.dxf", 0.18, 0.5, convierte));
    EXPECT_EQ(nombres(c), (std::vector<std::string>{"<#67,8#>", "<#68,8#>", "B"}));
    EXPECT_EQ(UnidadPrueba::lee(en("B.CAJ")), enteros(1800, 600));
    EXPECT_EQ(UnidadPrueba::lee(en("B.FPL")), "nuevo");
    // A replacement that fails leaves B as it was.
    UnidadPrueba::escribe(en("B.FPL"), "viejo");
    s_falla = true;
    EXPECT_FALSE(tpl_crea_cajetin(&c, "B", "b.dxf", 0.3, 0.1, convierte));
    EXPECT_EQ(UnidadPrueba::lee(en("B.FPL")), "viejo");
    EXPECT_EQ(UnidadPrueba::lee(en("B.CAJ")), enteros(1800, 600));
    EXPECT_FALSE(std::filesystem::exists(en("B.TMP")));
    EXPECT_EQ(c.numero, 3);
    // One that succeeds takes the new size and drops the saved drawing.
    s_falla = false;
    ASSERT_TRUE(tpl_crea_cajetin(&c, "B", "b.dxf", 0.3, 0.1, convierte));
    EXPECT_EQ(UnidadPrueba::lee(en("B.FPL")), "nuevo");
    EXPECT_EQ(UnidadPrueba::lee(en("B.CAJ")), enteros(3000, 1250));
    EXPECT_FALSE(std::filesystem::exists(en("B.TMP")));
    EXPECT_DOUBLE_EQ(c.cajetin[2].ancho, 0.3);
    EXPECT_FALSE(tpl_crea_cajetin(&c, "../B", "b.dxf", 0.3, 0.1, convierte));
    // Deleting it frees both devices that used it; the fixed entries stay.
    cajetin_plano_t asig[] = {{0, CAJ_FICHERO, 0, 0, "b"}, {1, CAJ_FICHERO, 0, 0, "B"}, {2, CAJ_FICHERO, 0, 0, "Z"}};
    EXPECT_FALSE(tpl_borra_cajetin(&c, 1, asig, 3));
    ASSERT_TRUE(tpl_borra_cajetin(&c, 2, asig, 3));
    EXPECT_EQ(asig[0].tipoCaj, CAJ_NINGUNO);
    EXPECT_EQ(asig[1].tipoCaj, CAJ_NINGUNO);
    EXPECT_EQ(asig[2].tipoCaj, CAJ_FICHERO);
    EXPECT_FALSE(std::filesystem::exists(en("B.CAJ")));
    EXPECT_FALSE(std::filesystem::exists(en("B.FPL")));
    EXPECT_EQ(c.numero, 2);
    tpl_libera_catalogo_cajetines(&c);
}

void para(const char *, const char *) { _exit(3); }   // the stop, between the two steps

TEST_F(Cajetines, ParadaAntesDelRenombradoDejaElViejo)
{
    ASSERT_TRUE(tpl_graba_dimensiones_cajetin("A", 0.18, 0.06));
    EXPECT_EXIT(
        {
            fich_pon_gancho_sustitucion(para);
            tpl_graba_dimensiones_cajetin("A", 0.5, 0.5);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(UnidadPrueba::lee(en("A.CAJ")), enteros(1800, 600));
}

}  // namespace
