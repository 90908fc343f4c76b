// The envelope and label sheets of the beam frames over a selection of two
// groups (3 and 2 frames chosen) and a drawing callback that draws a
// rectangle of 0.1 x 0.05 m a frame (none for a frame marked empty): the
// family written after the drawings with the count of what was drawn, the
// names and titles of every drawing, the first and last flags, the plot
// files' outlines in the list, and the plan-type values that were
// assertions (con_cuadro set, a label plan other than 1, names past their
// widths, missing slots) handled with one warning each.
#include "plenvol.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "dibcp.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "tipopl.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

struct Llamada {
    int grupo, indice, planta, viga;
    bool primero, ultimo;
    std::string fpl;   // the plot file current while it drew
};
std::vector<Llamada> s_llamadas;
int s_vacio = -1;   // the frame index whose drawing stays empty

void rectangulo(double ancho, double alto)
{
    vplan_salida_t *s = vplan_salida_actual();
    ASSERT_NE(s, nullptr);
    vplan_define_capa(s, 1, "Portico", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    const double x[] = {0, ancho, ancho, 0, 0}, y[] = {0, 0, alto, alto, 0};
    for (int i = 0; i < 4; i++) vplan_linea(s, x[i], y[i], x[i + 1], y[i + 1]);
}

void envolvente(pl_envol_vigas_t *, int16_t grupo, int16_t indice, BOOL primero, BOOL ultimo)
{
    s_llamadas.push_back({grupo, indice, 0, 0, primero != 0, ultimo != 0, ""});
    if (indice != s_vacio) rectangulo(0.1 * (indice + 1), 0.05);
}

// Labels: group g has frames of 2 and 1 beams, floors 2 to 4 for group 0,
// 5 to 5 for group 1.
int16_t vigas_portico(const seleccion_grupo_t *, int16_t indice, int16_t) { return indice == 0 ? 2 : 1; }
int32_t vigas_grupo(const pl_etiq_vigas_t *sel, int16_t g, int16_t)
{
    const int32_t plantas = g == 0 ? 3 : 1;
    int32_t n = 0;
    for (uint16_t j = 0; j < sel->grupos.seleccion_en_grupo[g].nElementos; j++) n += j == 0 ? 2 : 1;
    return n * plantas;
}
void desde_hasta(int16_t *desde, int16_t *hasta, int16_t g, int16_t)
{
    *desde = g == 0 ? 2 : 5;
    *hasta = g == 0 ? 4 : 5;
}
void etiqueta(pl_etiq_vigas_t *, const defplano_etiquetas_t *, int16_t g, int16_t planta, int16_t, int16_t,
              int16_t indice, int16_t viga, BOOL primero, BOOL ultimo)
{
    s_llamadas.push_back({g, indice, planta, viga, primero != 0, ultimo != 0, ""});
    rectangulo(0.04, 0.02);
}

std::vector<std::string> lineas_de(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

// One drawing entry of the list, as written after the family line.
struct Entrada {
    int partes;
    std::string titulo;
    int orden;
    std::vector<std::string> contorno;
    std::string titulo_parte, ruta;
};

class HojasPorticos : public PruebaCatalogo {
protected:
    HojasPorticos()
        : PruebaCatalogo(2300, {{2264, "Env %d %d %d"}, {2265, "Eti %d %d %d"}, {1574, "No se puede abrir %s"}})
    {
    }
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/ENVOL/OBRA"));
        s_llamadas.clear();
        s_vacio = -1;
        grupos[0] = {CIERTO, SEL_GRUPO_VARIOS, 3, elementos0};
        grupos[1] = {CIERTO, SEL_GRUPO_VARIOS, 2, elementos1};
        envol.divEscala = 100;
        envol.grupos = {2, grupos};
        etiq.divEscala = 75;
        etiq.grupos = {2, grupos};
        plat_caja_reinicia();
    }
    // The sheet run into a list of its own; the family line, the entries
    // and the boxes shown.
    int16_t corre(const std::function<int16_t(FILE *)> &f)
    {
        FILE *lista = fopen(unidad.en("lista.txt").c_str(), "wb");
        EXPECT_NE(lista, nullptr);
        if (lista == NULL) return -1;
        cajas = prueba_informes([&] { resultado = f(lista); });
        fclose(lista);
        const std::vector<std::string> l = lineas_de(UnidadPrueba::lee(unidad.en("lista.txt")));
        familia = l.empty() ? "" : l[0];
        entradas.clear();
        for (size_t i = 2; i + 10 < l.size() + 1 && l[i] == "1";) {   // "1", parts, name, flag, "1", data, contour ...
            Entrada e;
            e.partes = std::stoi(l[i + 1]);
            e.titulo = l[i + 2];
            e.orden = std::stoi(l[i + 3]);
            size_t k = i + 6;
            const int n = std::stoi(l[k]);
            for (int v = 0; v < n; v++) e.contorno.push_back(l[k + 1 + (size_t)v]);
            k += 1 + (size_t)n;
            e.titulo_parte = l[k];
            e.ruta = l[k + 1];
            EXPECT_EQ(l[k + 2], "0");
            entradas.push_back(e);
            i = k + 3;
        }
        return resultado;
    }
    int16_t envolventes(int16_t numPlano, int16_t con_cuadro = 0)
    {
        return corre([&](FILE *lista) {
            return pln_plano_envol_vigas("ENVOL", "OBRA", numPlano, lista, 0, &envol, con_cuadro, NULL, NULL,
                                         reinterpret_cast<fncplano_slot_t>(envolvente));
        });
    }
    int16_t etiquetas(int16_t numPlano, int16_t con_cuadro = 0)
    {
        fncDibujaEtiquetas_t t = {{reinterpret_cast<fncplano_slot_t>(vigas_portico),
                                   reinterpret_cast<fncplano_slot_t>(vigas_grupo),
                                   reinterpret_cast<fncplano_slot_t>(desde_hasta),
                                   reinterpret_cast<fncplano_slot_t>(etiqueta)}};
        return corre([&](FILE *lista) {
            return pln_plano_etiq_vigas("ENVOL", "OBRA", numPlano, lista, 0, &etiq, con_cuadro, NULL, NULL, &t);
        });
    }
    static std::string base(const std::string &ruta)
    {
        return std::filesystem::path(ruta).stem().string();
    }

    uint16_t elementos0[3] = {1, 2, 3}, elementos1[2] = {2, 1};
    seleccion_grupo_t grupos[2];
    pl_envol_vigas_t envol{};
    pl_etiq_vigas_t etiq{};
    std::vector<std::string> cajas;
    std::string familia;
    std::vector<Entrada> entradas;
    int16_t resultado = 0;
};

TEST_F(HojasPorticos, EnvolventesDeDosGruposUnDibujoPorPortico)
{
    ASSERT_EQ(envolventes(1), 1);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_EQ(familia.substr(0, 3), "5, ");
    ASSERT_EQ(entradas.size(), 5u);
    const char *nombres[] = {"N0100000", "N0100001", "N0100002", "N0101000", "N0101001"};
    const char *titulos[] = {"Env 1 0 0", "Env 1 0 1", "Env 1 0 2", "Env 1 1 0", "Env 1 1 1"};
    for (size_t i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(base(entradas[i].ruta), nombres[i]);
        EXPECT_EQ(entradas[i].titulo, titulos[i]);
        EXPECT_EQ(entradas[i].titulo_parte, titulos[i]);
        EXPECT_EQ(entradas[i].partes, 1);
        EXPECT_EQ(entradas[i].orden, i == 0 ? 1 : 0) << "the first flag in the first drawing line only";
        EXPECT_EQ(entradas[i].contorno.size(), 4u) << "the bounding rectangle";
        EXPECT_TRUE(prueba_lee_fpl(entradas[i].ruta.c_str()).completo) << entradas[i].ruta;
    }
    // the plot files in the plans folder of the base directory and key
    EXPECT_NE(entradas[0].ruta.find("ENVOL"), std::string::npos) << entradas[0].ruta;
    EXPECT_NE(entradas[0].ruta.find("OBRA"), std::string::npos) << entradas[0].ruta;
    // the frame of index 2 is 0.3 m wide: its rectangle 0.3 m = 30 cm
    EXPECT_NE(entradas[2].contorno[1].find("30"), std::string::npos) << entradas[2].contorno[1];
    ASSERT_EQ(s_llamadas.size(), 5u);
    const int grupo[] = {0, 0, 0, 1, 1}, indice[] = {0, 1, 2, 0, 1};
    for (size_t i = 0; i < 5; i++) {
        EXPECT_EQ(s_llamadas[i].grupo, grupo[i]);
        EXPECT_EQ(s_llamadas[i].indice, indice[i]);
        EXPECT_EQ(s_llamadas[i].primero, i == 0);
        EXPECT_EQ(s_llamadas[i].ultimo, i == 4);
    }
}

// A frame drawn empty is left out, said naming it; the family counts what
// was drawn.  con_cuadro set draws without legend, said once.
TEST_F(HojasPorticos, DibujoVacioFueraYCuadroIgnorado)
{
    s_vacio = 1;
    ASSERT_EQ(envolventes(3, 1), 1);
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_NE(cajas[0].find("cuadro"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[1].find("N0300001"), std::string::npos) << cajas[1];
    EXPECT_NE(cajas[2].find("N0301001"), std::string::npos) << cajas[2];
    EXPECT_EQ(familia.substr(0, 3), "3, ");
    ASSERT_EQ(entradas.size(), 3u);
    EXPECT_EQ(base(entradas[0].ruta), "N0300000");
    EXPECT_EQ(base(entradas[1].ruta), "N0300002");
    EXPECT_EQ(base(entradas[2].ruta), "N0301000");
    EXPECT_EQ(entradas[0].orden, 1);
    EXPECT_EQ(entradas[1].orden, 0);
}

// Names past their widths are refused by the name helper: a plan 100 names
// no frame; the sheet says which frames were left out and writes an empty
// family.  Missing slots are "not available" and write nothing.
TEST_F(HojasPorticos, NombresFueraDeAnchoYHuecosVacios)
{
    ASSERT_EQ(envolventes(100), 1);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find(" 0.0 0.1 0.2 1.0 1.1"), std::string::npos) << cajas[0];
    EXPECT_EQ(familia.substr(0, 3), "0, ");
    EXPECT_TRUE(entradas.empty());
    EXPECT_TRUE(s_llamadas.empty());

    EXPECT_EQ(corre([&](FILE *lista) {
                  return pln_plano_envol_vigas("ENVOL", "OBRA", 1, lista, 0, &envol, 0, NULL, NULL, NULL);
              }),
              0);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("no disponibles"), std::string::npos) << cajas[0];
    EXPECT_TRUE(familia.empty()) << "nothing written";
    fncDibujaEtiquetas_t t = {{reinterpret_cast<fncplano_slot_t>(vigas_portico), NULL,
                               reinterpret_cast<fncplano_slot_t>(desde_hasta),
                               reinterpret_cast<fncplano_slot_t>(etiqueta)}};
    EXPECT_EQ(corre([&](FILE *lista) {
                  return pln_plano_etiq_vigas("ENVOL", "OBRA", 1, lista, 0, &etiq, 0, NULL, NULL, &t);
              }),
              0);
    EXPECT_TRUE(familia.empty());
    EXPECT_EQ(corre([&](FILE *lista) {
                  return pln_plano_etiq_vigas("ENVOL", "OBRA", 1, lista, 0, &etiq, 0, NULL, NULL, NULL);
              }),
              0);
    EXPECT_TRUE(s_llamadas.empty());
}

// Labels over floors 2 to 4 of group 0 (frames of 2 and 1 beams, and a third
// of 1) and floor 5 of group 1 (frames of 2 and 1): the labels counted per
// floor from 1, named by floor, frame index and beam.
TEST_F(HojasPorticos, EtiquetasContadasPorPlanta)
{
    ASSERT_EQ(etiquetas(1), 1);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    // group 0: 3 floors x (2 + 1 + 1) = 12; group 1: 1 floor x (2 + 1) = 3
    EXPECT_EQ(familia.substr(0, 4), "15, ");
    ASSERT_EQ(entradas.size(), 15u);
    EXPECT_EQ(base(entradas[0].ruta), "T0200001");
    EXPECT_EQ(base(entradas[1].ruta), "T0200002");
    EXPECT_EQ(base(entradas[2].ruta), "T0201001");
    EXPECT_EQ(base(entradas[3].ruta), "T0202001");
    EXPECT_EQ(base(entradas[4].ruta), "T0300001");
    EXPECT_EQ(base(entradas[12].ruta), "T0500001");
    EXPECT_EQ(base(entradas[14].ruta), "T0501001");
    const char *titulos[] = {"Eti 1 0 1", "Eti 1 0 2", "Eti 1 0 3", "Eti 1 0 4", "Eti 1 0 1"};
    for (size_t i = 0; i < 5; i++) EXPECT_EQ(entradas[i].titulo, titulos[i]) << i;
    EXPECT_EQ(entradas[12].titulo, "Eti 1 1 1");
    EXPECT_EQ(entradas[14].titulo, "Eti 1 1 3");
    EXPECT_GE(entradas[0].contorno.size(), 3u) << "the polygon outline";
    ASSERT_EQ(s_llamadas.size(), 15u);
    EXPECT_TRUE(s_llamadas[0].primero);
    EXPECT_TRUE(s_llamadas[14].ultimo);
    for (size_t i = 1; i < 14; i++) EXPECT_FALSE(s_llamadas[i].primero || s_llamadas[i].ultimo) << i;
    EXPECT_EQ(s_llamadas[4].planta, 3);
    EXPECT_EQ(s_llamadas[1].viga, 2);
}

// The label plan numbered 2 and con_cuadro set, from a plan-type file: drawn
// as plan 1 without legend, one warning each.
TEST_F(HojasPorticos, EtiquetasDeOtroPlanoComoElPrimero)
{
    ASSERT_EQ(etiquetas(2, 1), 1);
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_NE(cajas[0].find("plano 2"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[1].find("cuadro"), std::string::npos) << cajas[1];
    ASSERT_EQ(entradas.size(), 15u);
    EXPECT_EQ(entradas[0].titulo, "Eti 1 0 1");
}

TEST(TituloPorticos, SoloLosCamposEnterosSeRellenan)
{
    const int32_t n[3] = {1, 22, 333};
    const struct {
        const char *formato, *esperado;
    } casos[] = {
        {"Env %d %d %d", "Env 1 22 333"},
        {"%d%%-%d", "1%-22"},
        {"%s %n %d", "%s %n 1"},          // other conversions are text
        {"%d %d %d %d", "1 22 333 %d"},   // a fourth field gets nothing
        {"", ""},
    };
    for (const auto &c : casos) {
        char t[32];
        plenvol_titulo(t, sizeof t, c.formato, n, 3);
        EXPECT_STREQ(t, c.esperado) << c.formato;
    }
    char corto[5];
    plenvol_titulo(corto, sizeof corto, "Env %d %d", n, 3);
    EXPECT_STREQ(corto, "Env ");
}

}   // namespace
