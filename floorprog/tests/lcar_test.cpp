// Tests of the loads table of the job data listing: the laid-out text of a
// small job, group 0 included and rows CCE by CCE, in both unit systems;
// the floor-type tables of a job with two one-way types and two waffle
// types, with the places where each is used.
#include "lcar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cargas.h"
#include "caseton.h"
#include "contorno.h"
#include "fichplan.h"
#include "lce.h"
#include "mc.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "prueba_planta.h"
#include "tipoforj.h"
#include "vdefobra.h"
#include "vigueta.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"
#include "obrapath.h"

namespace {

class ListadoCargas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups 0 to 2
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        vdefObra.asigCCE->numCCE = 2;
        prueba_fp_grupos_en_selector(grupos_);
    }
    void TearDown() override
    {
        ple_termina();
        Internacional.sistema_unidades = sistema_;
        PruebaPlanta::TearDown();
    }
    typedef void (*seccion_t)(listado_t *, const obra_t *, const char *);
    // The section written into /<nombre>.LIS, laid out as /<nombre>.TXT when
    // disponer; the text of that file.
    std::string escrito(seccion_t seccion, const char *titulo, const std::string &nombre, bool disponer = true)
    {
        const std::string lis = "/" + nombre + ".LIS", txt = "/" + nombre + ".TXT";
        listado_t *l = vlist_abre_listado(lis.c_str(), 0);
        seccion(l, &vdefObra, titulo);
        vlist_cierra_listado(l);
        if (!disponer) return UnidadPrueba::lee(unidad.en(nombre + ".LIS"));
        lce_saca_listado(nombre.c_str(), lis.c_str(), txt.c_str(), CIERTO);
        return UnidadPrueba::lee(unidad.en(nombre + ".TXT"));
    }
    // The loads table laid out as a text file.
    std::string listado(const char *titulo) { return escrito(lcar_lista_cargas, titulo, "CARGAS"); }
    planta_uni_t *grupos_[3] = {};
    int32_t sistema_ = 1;
};

TEST_F(ListadoCargas, SinCargasNoSeEscribeNada)
{
    EXPECT_THAT(escrito(lcar_lista_cargas, "1.2 Cargas", "VACIO", false), ::testing::Not(::testing::HasSubstr("Cargas")));
}

// The loads of CCE 2 entered first are listed after those of CCE 1; group 0
// is listed; a surface load lists its outline, not its holes.
TEST_F(ListadoCargas, TablaDeUnaObraPequenya)
{
    l_insertar_cola(car_crea(p_crea(1.5, 2.25), 2.0, 2), grupos_[0]->cargasp);
    l_insertar_cola(car_crea(p_crea(-3, 4), 1.0, 1), grupos_[0]->cargasp);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(5, 0), 0.75, 2), grupos_[2]->cargasl);
    lista_t *exterior = l_crear();
    for (auto [x, y] : {std::pair{0., 0.}, {4., 0.}, {4., 3.}})
        l_insertar_cola(p_crea(x, y), exterior);
    l_insertar_cola(mc_crea_carga_superficial(exterior, 0.5, 1, grupos_[2]), grupos_[2]->cargass);

    const std::string esperado =
        "3.1 Cargas\n" + std::string(10, '\xC4') + "\n" +
        " \n"
        "Unidades: cargas puntuales en Tm, lineales en Tm/m, superficiales en Tm/m\xFD\n"
        " \n"
        " Grupo CCE    Tipo     Valor           Coordenadas           \n" +
        std::string(61, '\xC4') + "\n" +
        "   0    1  Puntual     1.00  ( -3.00,  4.00)                 \n"
        "        2  Puntual     2.00  (  1.50,  2.25)                 \n"
        "   2    1  Superficial 0.50  (  0.00,  0.00) (  4.00,  0.00) \n"
        "                             (  4.00,  3.00)                 \n"
        "        2  Lineal      0.75  (  0.00,  0.00) (  5.00,  0.00) \n";
    EXPECT_THAT(listado("3.1 Cargas"), ::testing::HasSubstr(esperado));

    // Unit system 2: the other unit line and the values times 9.81.
    Internacional.sistema_unidades = 2;
    const std::string t = listado(NULL);
    EXPECT_THAT(t, ::testing::Not(::testing::HasSubstr("3.1 Cargas")));
    EXPECT_THAT(t, ::testing::HasSubstr("Unidades: cargas puntuales en KN, lineales en KN/m, superficiales en KN/m\xFD\n"));
    EXPECT_THAT(t, ::testing::HasSubstr("Puntual     9.81  ( -3.00,  4.00)"));
    EXPECT_THAT(t, ::testing::HasSubstr("Puntual     19.62 (  1.50,  2.25)"));
}

class ListadoForjados : public ListadoCargas {
protected:
    // A one-way type file in the job's data folder: joist width and
    // spacing, total depth and topping in cm, minimum widths 12/24/36 cm.
    void tipo_unidireccional(const char *nombre, const char *titulo, int alto, int capa, double pp)
    {
        char pps[32];
        snprintf(pps, sizeof pps, "%.2f\r\n", pp);
        const std::string t = std::string("@2\r\n") + titulo + "\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n" + pps + pps + pps +
                              std::to_string(alto) + "\r\n" + std::to_string(capa) + "\r\n0\r\n0\r\n";
        char *ruta = opath_fichero_dat(vdefObra.nombre, (std::string(nombre) + ".TFO").c_str());
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sistema, sizeof sistema);
        cad_libera(ruta);
        std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
        FILE *f = fopen(sistema, "wb");
        ASSERT_NE(f, nullptr);
        fwrite(t.data(), 1, t.size(), f);
        fclose(f);
    }
    void tipo_reticular(const char *nombre, char tipo)
    {
        caseton_t *c = cas_crea();
        cas_asigna_nombre(nombre, c);
        cas_asigna_descripcion("Casetones 80x80", c);
        cas_asigna_tipo(tipo, c);
        cas_asigna_igual_xy(0, c);
        cas_asigna_num_piezas(4, c);
        cas_asigna_peso_propio(0.42, c);
        cas_asigna_capa_compresion(0.05, c);
        cas_asigna_canto(0.3, c);
        cas_asigna_entreeje(0.8, 'X', c);
        cas_asigna_entreeje(0.75, 'Y', c);
        cas_asigna_ancho_nervio(0.12, 'X', c);
        cas_asigna_ancho_nervio(0.14, 'Y', c);
        for (int i = 1; i <= 4; i++) cas_asigna_recup_h(0.01 * i, i, 'X', c), cas_asigna_recup_h(0.02 * i, i, 'Y', c);
        for (int i = 1; i <= 3; i++) cas_asigna_recup_v(0.1 * i, i, 'X', c), cas_asigna_recup_v(0.2 * i, i, 'Y', c);
        cas_asigna_volumen(0.15, c);
        ASSERT_TRUE(cas_graba_fichero(c, NULL, FALSO));
        cas_libera(c);
    }
    // A panel of group g, the square (x0, y0)-(x1, y1), of the named type;
    // a one-way panel with joists along x at the given ordinates.
    panyo_t *panyo_de(uint16_t g, int32_t tipo, const char *nombre, double x0, double y0, double x1, double y1,
                      std::initializer_list<double> viguetas = {})
    {
        pl_ = grupos_[g];
        panyo_t *pa = panyo_cuadrado(tipo, x0, y0, x1, y1);
        snprintf(pa->nombre_forjado, sizeof pa->nombre_forjado, "%s", nombre);
        if (viguetas.size() > 0 && pa->viguetas == NULL) pa->viguetas = l_crear();
        for (double y : viguetas) l_insertar_cola(vt_crea(p_crea(x0, y), p_crea(x1, y), (char)1), pa->viguetas);
        return pa;
    }
    std::string listado_forjados(const char *titulo) { return escrito(lcar_lista_forjados, titulo, "FORJADOS"); }
    static lista_t *nombres(std::initializer_list<const char *> n)
    {
        lista_t *l = l_crear();
        for (const char *t : n) l_insertar_cola(cad_duplica(t), l);
        return l;
    }
    void usa(uint16_t g, std::initializer_list<const char *> unidir, std::initializer_list<const char *> reticulares)
    {
        lista_t *u = nombres(unidir), *r = nombres(reticulares);
        EXPECT_TRUE(ltf_actualiza(g, u, r));
        l_destruir_con_datos(libera, u);
        l_destruir_con_datos(libera, r);
    }
    static void libera(void *t) { cad_libera((char *)t); }
};

TEST_F(ListadoForjados, SinTiposNoSeEscribeNada)
{
    EXPECT_THAT(escrito(lcar_lista_forjados, "3.2 Forjados", "VACIO", false), ::testing::Not(::testing::HasSubstr("Forjados")));
}

TEST_F(ListadoForjados, TiposYDondeSeUsan)
{
    tipo_unidireccional("A30", "Viguetas de 30", 30, 5, 0.35);
    tipo_unidireccional("B25", "Viguetas de 25", 25, 4, 0.3);
    tipo_reticular("R1", 'R');
    tipo_reticular("P2", 'P');
    usa(1, {"A30", "B25"}, {"R1", "P2"});
    usa(2, {"A30"}, {});
    // Group 1: A30 met first but its panels deeper, so B25 goes first; a30 is
    // the same type in other letters; group 2 only A30.
    panyo_de(1, PANYO_UNIDIR, "A30", 0, 0, 4, 4, {1, 2, 3})->alto = 30;
    panyo_de(1, PANYO_UNIDIR, "B25", 10, 0, 14, 4, {1, 2})->alto = 25;
    panyo_de(1, PANYO_UNIDIR, "a30", 20, 0, 24, 2, {0.5, 1.5})->alto = 30;
    panyo_de(1, PANYO_RETICULAR, "R1", 0, 10, 6, 14);
    panyo_de(1, PANYO_RETICULAR, "P2", 10, 10, 12, 12);
    panyo_de(2, PANYO_UNIDIR, "A30", 0, 0, 4, 4, {2})->alto = 30;
    const std::string t = listado_forjados("3.2 Forjados");
    const std::string r = std::string(66, '\xC4') + "\n";
    const std::string unidireccionales =
        "3.2 Forjados\n" + std::string(12, '\xC4') + "\n \nTipos de forjados unidireccionales\n" + std::string(34, '\xC4') +
        "\n \nDescripci\xA2n: Viguetas de 30\n"
        " Nombre Canto Entreeje Nervio Anchos m\xA1nimos Peso propio (Tm/m\xFD)  \n" + r +
        " A30    25+5     70      12   S:12-D:24-T:36 S:0.35-D:0.35-T:0.35 \n \n"
        "Descripci\xA2n: Viguetas de 25\n"
        " Nombre Canto Entreeje Nervio Anchos m\xA1nimos Peso propio (Tm/m\xFD)  \n" + r +
        " B25    21+4     70      12   S:12-D:24-T:36 S:0.30-D:0.30-T:0.30 \n";
    EXPECT_THAT(t, ::testing::HasSubstr(unidireccionales));
    // B25 before the deeper A30; the middle joist of each panel; group 2 has one type.
    const std::string usoUnidireccional = " Grupo Tipo Posiciones (vigueta central) \n" + std::string(41, '\xC4') + "\n" +
                                          "   1   B25          12.00,  1.00         \n"
                                          "       A30    2.00,  2.00;  22.00,  0.50 \n"
                                          "   2   A30        Todos los pa\xA4os        \n";
    EXPECT_THAT(t, ::testing::HasSubstr(usoUnidireccional));
    // Kind 'R' lists its fourth recovered widths, others their ribs.
    EXPECT_THAT(t, ::testing::HasSubstr(" R1     25+5      80/75        12/14          4/8         4    \n"));
    EXPECT_THAT(t, ::testing::HasSubstr(" P2     25+5      80/75        12/14         12/14        4    \n"));
    EXPECT_THAT(t, ::testing::HasSubstr("        0.42         \n"));
    const std::string usoReticular = " Grupo Tipo Posiciones (centro del pa\xA4o) \n" + std::string(41, '\xC4') + "\n" +
                                     "   1   R1            3.00, 12.00         \n"
                                     "       P2           11.00, 11.00         \n";
    EXPECT_THAT(t, ::testing::HasSubstr(usoReticular));

    // Unit system 2: weights times 9.81 under the other unit.
    Internacional.sistema_unidades = 2;
    const std::string t2 = listado_forjados(NULL);
    EXPECT_THAT(t2, ::testing::Not(::testing::HasSubstr("3.2 Forjados")));
    EXPECT_THAT(t2, ::testing::HasSubstr("Peso propio (KN/m\xFD)"));
    EXPECT_THAT(t2, ::testing::HasSubstr("S:3.43-D:3.43-T:3.43"));
    EXPECT_THAT(t2, ::testing::HasSubstr("        4.12         \n"));
}

// One type of each kind: its table, no usage table.
TEST_F(ListadoForjados, UnSoloTipoSinTablaDeUso)
{
    tipo_unidireccional("A30", "Viguetas de 30", 30, 5, 0.35);
    usa(1, {"A30"}, {});
    panyo_de(1, PANYO_UNIDIR, "A30", 0, 0, 4, 4, {1, 2, 3});
    const std::string t = listado_forjados(NULL);
    EXPECT_THAT(t, ::testing::HasSubstr(" A30    25+5     70      12   S:12-D:24-T:36 S:0.35-D:0.35-T:0.35 \n"));
    EXPECT_THAT(t, ::testing::Not(::testing::HasSubstr("Posiciones")));
    EXPECT_THAT(t, ::testing::Not(::testing::HasSubstr("reticulares")));
}

}  // namespace
