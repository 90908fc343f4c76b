// The pressure-curve library: read and written back value for value,
// damaged files refused without a change, the check of an edited library
// with each of its messages, and the choice of a curve for the wind record
// with the default curve offered when there is no file.
#include <gtest/gtest.h>

#include "../../tests/prueba_dialogos_sismo.h"
#include "convers.h"
#include "dgvi_gen.h"
#include "velkdir.h"

namespace {

const char *const DOS_CURVAS =
    "2\t\r\nZona costera; expuesta\r\nInterior\r\n2\t\r\n2\t\r\n0\t55.000000\t\r\n10.000000\t0.5\t\r\n1\t\r\n"
    "0\t75.000000\t\r\n";

class CurvasPresion : public PruebaDialogosSismo {
protected:
    using Curva = std::vector<std::pair<double, double>>;
    static void a_arrays(const std::vector<std::pair<std::string, Curva>> &lib, array_t **n, array_t **c)
    {
        *n = arr_Crear(0, elem_CADENA, 0);
        *c = arr_Crear(0, elem_PUNTERO, 0);
        for (const auto &[nombre, puntos] : lib) {
            arr_AnyadirCADENA(*n, nombre.c_str());
            array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
            for (auto [x, y] : puntos) arr_AnyadirPunto2D(p, x, y);
            arr_AnyadirPuntero(*c, p);
        }
    }
    static Curva puntos(const array_t *p)
    {
        Curva r;
        for (uint32_t k = 0; p != nullptr && k < arr_GetNumElementos(p); k++) {
            double x, y;
            arr_GetPunto2D(p, k, &x, &y);
            r.push_back({x, y});
        }
        return r;
    }
    static void libera(array_t *n, array_t *c)
    {
        arr_Destruir(n);
        arr_DestruirPunteros(c, [](void *p) { arr_Destruir((array_t *)p); });
    }
    static std::string viento_texto(uint16_t n)
    {
        const char *t = msg_texto(VIENTO_CATALOGO, n);
        return t != nullptr ? t : "";
    }
    viento_t viento_{};
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        Internacional.sistema_unidades = 1;   // the units a program reads at start-up
        static bool unidades = false;   // loaded once a process, as a program does
        if (!unidades) conv_inicia();
        unidades = true;
    }
    void TearDown() override
    {
        viento_general_t &g = viento_.viento_GENERAL;
        if (g.nombre_curva_presiones != nullptr) cad_libera(g.nombre_curva_presiones);
        if (g.puntos_curva_presiones != nullptr) arr_Destruir(g.puntos_curva_presiones);
        PruebaDialogosSismo::TearDown();
    }
};

// Two curves read and written back give the same bytes: names whole, 55
// with six decimals, 0 and 0.5 short.
TEST_F(CurvasPresion, LeeYGrabaIgual)
{
    escribe_fichero(DGVI_GEN_BIBLIOTECA, DOS_CURVAS);
    array_t *n, *c;
    ASSERT_TRUE(dgvi_gen_lee_curvas(DGVI_GEN_BIBLIOTECA, &n, &c, nullptr));
    ASSERT_EQ(arr_GetNumElementos(n), 2u);
    EXPECT_STREQ(arr_GetCADENA(n, 0), "Zona costera; expuesta");
    EXPECT_EQ(puntos((array_t *)arr_GetPuntero(c, 0)), (Curva{{0, 55}, {10, 0.5}}));
    dgvi_gen_graba_curvas("/usr/VELK/CONFIG/COPIA", n, c);
    EXPECT_EQ(lee_fichero("/usr/VELK/CONFIG/COPIA"), DOS_CURVAS);
    libera(n, c);
}

// A damaged file: one message naming it, an empty library, the file as it
// was.
TEST_F(CurvasPresion, FicheroDanadoSeRechaza)
{
    const char *const casos[] = {
        "x\t\r\n",                                                        // a count that does not read
        "2\t\r\nA\r\n",                                                   // a name missing
        "1\t\r\nA\r\n2\t\r\n",                                            // the counts disagree
        "1\t\r\nA\r\n1\t\r\n2\t\r\n0\t55\t\r\n",                          // fewer points than declared
        "1\t\r\nA\r\n1\t\r\n1\t\r\n0\tcinco\t\r\n",                       // a value that does not read
        "1\t\r\nA\r\n1\t\r\n4000000000\t\r\n",                            // a count beyond the file
    };
    for (const char *caso : casos) {
        escribe_fichero(DGVI_GEN_BIBLIOTECA, caso);
        cajas_mostradas.clear();
        array_t *n, *c;
        BOOL danado = FALSO;
        EXPECT_TRUE(dgvi_gen_lee_curvas(DGVI_GEN_BIBLIOTECA, &n, &c, &danado)) << caso;
        EXPECT_TRUE(danado) << caso;
        EXPECT_EQ(arr_GetNumElementos(n) + arr_GetNumElementos(c), 0u) << caso;
        ASSERT_EQ(cajas_mostradas.size(), 1u) << caso;
        EXPECT_NE(cajas_mostradas[0].find(DGVI_GEN_BIBLIOTECA), std::string::npos) << cajas_mostradas[0];
        EXPECT_EQ(lee_fichero(DGVI_GEN_BIBLIOTECA), caso);
        libera(n, c);
    }
}

TEST_F(CurvasPresion, ComprobacionDeLaBiblioteca)
{
    const Curva buena{{0, 55}, {10, 55}, {499.99, 60}};
    struct Caso {
        std::vector<std::pair<std::string, Curva>> lib;
        int16_t acepta;
        int16_t texto;   // -1: no message
    };
    const Caso casos[] = {
        {{}, 0, -1},
        {{{"Buena", buena}}, 1, -1},
        {{{"Buena", buena}, {"Alta", {{5, 55}, {10, 60}}}}, 0, 58},
        {{{"Baja", {{0, 55}, {10, 50}}}}, 0, 62},
        {{{"Doble", {{0, 55}, {0, 60}}}}, 0, 63},
        {{{"Techo", {{0, 55}, {500, 60}}}}, 0, 61},
        {{{"Negativa", {{0, -1}, {10, 60}}}}, 0, 59},
        {{{"Fuerte", {{0, 55}, {10, 999}}}}, 0, 60},
        {{{"Vacia", {}}}, 0, 102},
    };
    for (const Caso &c : casos) {
        array_t *n, *v;
        a_arrays(c.lib, &n, &v);
        cajas_mostradas.clear();
        EXPECT_EQ(dgvi_gen_comprueba_curvas(n, v), c.acepta) << c.texto;
        if (c.texto < 0) {
            EXPECT_TRUE(cajas_mostradas.empty()) << c.texto;
        } else {
            ASSERT_EQ(cajas_mostradas.size(), 1u) << c.texto;
            std::string t = viento_texto((uint16_t)c.texto);
            t = t.substr(0, t.find('%'));
            EXPECT_NE(cajas_mostradas[0].find(t), std::string::npos) << cajas_mostradas[0];
        }
        libera(n, v);
    }
}

// No file and no curve: the default curve is offered (VIENTO 64); yes and
// accept choose it and write a library of one name and its 11 points.
// With a curve already and no file the library opens empty, nothing is
// offered, and it cannot be accepted empty.
TEST_F(CurvasPresion, EligeCurva)
{
    cajas_resultados = {1};
    EXPECT_EQ(corre({[] { dlg_TerminaDlog(1); }}, [&] { return dgvi_gen_elige_curva(&viento_); }), 1);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(viento_texto(64)), std::string::npos);
    const viento_general_t &g = viento_.viento_GENERAL;
    EXPECT_EQ(viento_texto(65), g.nombre_curva_presiones);
    array_t *d = dgvi_gen_curva_defecto();
    EXPECT_EQ(puntos(g.puntos_curva_presiones), puntos(d));
    EXPECT_EQ(arr_GetNumElementos(d), 11u);
    arr_Destruir(d);
    array_t *n, *c;
    ASSERT_TRUE(dgvi_gen_lee_curvas(DGVI_GEN_BIBLIOTECA, &n, &c, nullptr));
    EXPECT_EQ(arr_GetNumElementos(n), 1u);
    EXPECT_EQ(arr_GetNumElementos((array_t *)arr_GetPuntero(c, 0)), 11u);
    libera(n, c);

    vdir_borra_fichero(DGVI_GEN_BIBLIOTECA);
    cajas_mostradas.clear();
    EXPECT_EQ(corre({[] { dlg_TerminaDlog(1); }, [] { dlg_TerminaDlog(0); }},
                    [&] { return dgvi_gen_elige_curva(&viento_); }),
              0);
    EXPECT_TRUE(cajas_mostradas.empty());
    EXPECT_FALSE(vdir_existe_fichero(DGVI_GEN_BIBLIOTECA));
    EXPECT_EQ(viento_texto(65), viento_.viento_GENERAL.nombre_curva_presiones);
}

}  // namespace
