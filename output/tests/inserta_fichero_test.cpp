// Tests of a plot file drawn into another channel at an offset, a rotation
// and a scale: into a plot file, whose own layers the inserted ones follow,
// with the layer filter, the x 100 form of files not in units and the
// totals; a file that is not there, which draws nothing and reports
// nothing; and a DXF channel read back by its groups.
#include "vplan_plano.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prueba_fpl.h"
#include "velkspy.h"
#include "prueba_salidas.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

const char *const CELDA = "/usr/VELK/PLANOS/OBRA/CELDA.FPL";
const char *const HOJA = "/usr/VELK/PLANOS/OBRA/HOJA.FPL";
const char *const HOJA_DXF = "/usr/VELK/PLANOS/OBRA/HOJA.DXF";

class InsercionDePlanos : public PruebaSalidas {
protected:
    // Layer 0 "CERO" with a line (0,0)-(1,0), layer 3 "TRES" with
    // (0,1)-(1,1), layer 5 "CINCO" with (0,2)-(1,2), and total 1 of 2.5.
    void celda()
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(CELDA);
        vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
        vplan_define_capa(s, 3, "TRES", 2, 3, 0, 0);
        vplan_define_capa(s, 5, "CINCO", 3, 5, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0, 0, 1, 0);
        vplan_pon_capa(s, 3);
        vplan_linea(s, 0, 1, 1, 1);
        vplan_pon_capa(s, 5);
        vplan_linea(s, 0, 2, 1, 2);
        vplan_graba_total(s, 1, 2.5);
        vplan_cierra_salida(s);
    }
    static array_t *capas(std::initializer_list<int> c)
    {
        array_t *a = arr_Crear(0, elem_U_SHORT, 0);
        for (int k : c) arr_AnyadirUShort(a, (uint16_t)k);
        return a;
    }
};

TEST_F(InsercionDePlanos, EnUnPlanoConSusCapasDetrasDeLasPropias)
{
    celda();
    vplan_salida_t *h = vplan_crea_salida_fpl(HOJA);
    vplan_define_capa(h, 1, "MARCO", 1, 7, 0, 0);
    vplan_pon_capa(h, 1);
    vplan_linea(h, 0, 0, 84.1, 0);
    array_t *visibles = capas({3});
    totales_t t = {};
    // at (10, 20), a quarter turn, halved; the file in units
    EXPECT_EQ(vplan_inserta_fichero_grafico(h, CELDA, 10, 20, visibles, &t, 0, 0, 0, 0, 1, 2, CIERTO, NULL, NULL),
              CIERTO);
    vplan_cierra_salida(h);
    arr_Destruir(visibles);

    const prueba_fpl_t f = prueba_lee_fpl(HOJA);
    ASSERT_TRUE(f.completo);
    // The sheet's layer 1, then the cell's three after it.
    EXPECT_EQ(f.capas, (std::map<int, std::string>{{1, "MARCO"}, {2, "CERO"}, {3, "TRES"}, {4, "CINCO"}}));
    // (x, y) turned a quarter is (-y, x), halved, about (10, 20): layer 0's
    // line on 2, layer 3's on 3, layer 5's left out.
    ASSERT_EQ(f.lineas.size(), 3u);
    const std::array<double, 5> esperadas[] = {{0, 0, 84.1, 0, 1}, {10, 20, 10, 20.5, 2}, {9.5, 20, 9.5, 20.5, 3}};
    for (size_t k = 0; k < 3; k++)
        for (size_t c = 0; c < 5; c++)
            EXPECT_NEAR(f.lineas[k][c], esperadas[k][c], 1e-5) << "linea " << k << " valor " << c;
    ASSERT_EQ(t.numTotales, 2);
    EXPECT_EQ(t.totales[1], 2.5);
    mem_free(t.totales);
}

TEST_F(InsercionDePlanos, UnFicheroFueraDeUnidadesVaPorCien)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(CELDA);
    vplan_linea(s, 0, 0, 0.02, 0.01);
    vplan_cierra_salida(s);
    vplan_salida_t *h = vplan_crea_salida_fpl(HOJA);
    EXPECT_EQ(vplan_inserta_fichero_grafico(h, CELDA, 5, 5, NULL, NULL, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL), CIERTO);
    vplan_cierra_salida(h);
    const prueba_fpl_t f = prueba_lee_fpl(HOJA);
    ASSERT_EQ(f.lineas.size(), 1u);
    EXPECT_NEAR(f.lineas[0][0], 5, 1e-5);
    EXPECT_NEAR(f.lineas[0][1], 5, 1e-5);
    EXPECT_NEAR(f.lineas[0][2], 7, 1e-5);
    EXPECT_NEAR(f.lineas[0][3], 6, 1e-5);
}

TEST_F(InsercionDePlanos, UnFicheroQueNoEstaNoDibujaNiInforma)
{
    vplan_salida_t *h = vplan_crea_salida_fpl(HOJA);
    vplan_linea(h, 0, 0, 1, 0);
    BOOL r = CIERTO;
    auto cajas = prueba_informes([&] {
        r = vplan_inserta_fichero_grafico(h, "/usr/VELK/PLANOS/OBRA/NOESTA.FPL", 0, 0, NULL, NULL, 0, 0, 0, 1, 0, 1,
                                          CIERTO, NULL, NULL);
    });
    EXPECT_EQ(r, FALSO);
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(vplan_num_salidas(), 1);
    vplan_cierra_salida(h);
    const prueba_fpl_t f = prueba_lee_fpl(HOJA);
    EXPECT_TRUE(f.completo);
    EXPECT_EQ(f.lineas.size(), 1u);
}

TEST_F(InsercionDePlanos, EnUnDxfConElFiltroDeCapas)
{
    celda();
    vplan_salida_t *d = vplan_crea_salida_dxf(HOJA_DXF, 1, "", "txt", CIERTO, CIERTO);
    ASSERT_NE(d, nullptr);
    vplan_define_capa(d, 0, "DEFECTO", 1, 7, 0, 0);
    vplan_pon_capa(d, 0);
    array_t *visibles = capas({5});
    totales_t tot = {};
    EXPECT_EQ(vplan_inserta_fichero_grafico(d, CELDA, 30, 40, visibles, &tot, 0, 0, 0, 1, 0, 1, CIERTO, NULL, NULL),
              CIERTO);
    arr_Destruir(visibles);
    mem_free(tot.totales);
    vplan_cierra_salida(d);
    // Two LINE entities: (30, 40)-(31, 40) and (30, 42)-(31, 42); the line of
    // layer 3 is not there.
    const std::string t = lee("usr/VELK/PLANOS/OBRA/HOJA.DXF");
    std::vector<std::string> l;
    for (size_t p = 0; p < t.size();) {
        size_t e = t.find('\n', p);
        std::string x = t.substr(p, e == std::string::npos ? std::string::npos : e - p);
        if (!x.empty() && x.back() == '\r') x.pop_back();
        l.push_back(x);
        p = e == std::string::npos ? t.size() : e + 1;
    }
    std::vector<double> ys;
    for (size_t i = 0; i + 1 < l.size(); i++)
        if (l[i] == "  0" && l[i + 1] == "LINE")
            for (size_t k = i + 2; k + 1 < l.size() && l[k] != "  0"; k += 2)
                if (l[k] == " 20") ys.push_back(std::stod(l[k + 1]));
    EXPECT_EQ(ys, (std::vector<double>{40, 42}));
}

}   // namespace
