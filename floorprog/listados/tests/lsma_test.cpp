// Tests of the slab mesh listing on a small floor: a mesh of three solid
// slabs whose identifiers are not contiguous (1, 2 and 5) and a waffle
// mesh of a waffle panel and a drop panel, with their reinforcement files
// written by the slab reinforcement file's own writer.  The floor's
// meshes in order, the answer of the results check, the slab groups and
// the grouping order, the slab list wrapped past 75 characters with the
// waffle note, the orientation of a segment, and the listing's text:
// spacings of 150 and 125 mm, a hook of 0.249 m, an alignment with upper
// bars only, a direction whose slabs all share one reinforcement.
#include "lsma.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "impresio.h"
#include "obramat.h"
#include "panyo.h"
#include "prueba_obra_casa.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

class MallasLosas : public PruebaObraCasa {
protected:
    planta_uni_t *pl = nullptr;
    std::vector<panyo_t *> losas, reticulares;
    void SetUp() override
    {
        PruebaObraCasa::SetUp();
        pl = planta();
        const uint16_t ids[3] = {1, 2, 5};
        for (int i = 0; i < 3; i++) {
            panyo_t *pa = panyo(PANYO_LOSA, {});
            pa_asigna_lo_malla(1, pa);
            pa_asigna_lo_id_losa(ids[i], pa);
            losas.push_back(pa);
        }
        for (int32_t t : {PANYO_RETICULAR, PANYO_ABACO}) {
            panyo_t *pa = panyo(t, {});
            pa_asigna_lo_malla(2, pa);
            pa_asigna_lo_id_losa((uint16_t)(t == PANYO_RETICULAR ? 1 : 2), pa);
            reticulares.push_back(pa);
        }
    }
    void TearDown() override
    {
        fal_cierra_fichero();
        im_Reinicia();
        PruebaObraCasa::TearDown();
    }
    // Mesh 1: five slabs in the file (3 and 4 without a panel); in H slab
    // 2 differs from 1 and 5, in V all share one; alignment H 0 bottom
    // bars at 150 mm with a left hook of 0.249 m, H 1 upper bars at
    // 125 mm only, V 0 an oblique bottom bar.
    void malla_losas()
    {
        int nl = 5, nh = 2, nv = 1;
        ASSERT_TRUE(fal_abre_fichero(vdefObra.nombre, 1, 'E', &nl, &nh, &nv, nullptr));
        for (int l : {1, 2, 5}) {
            int d1 = 2, c1 = l == 2 ? 125 : 150, d2 = 1, c2 = 200;
            ASSERT_TRUE(fal_armadura_base('E', 'H', 'I', l, &d1, &c1, 'L'));
            ASSERT_TRUE(fal_armadura_base('E', 'H', 'S', l, &d2, &c2, 'L'));
            ASSERT_TRUE(fal_armadura_base('E', 'V', 'I', l, &d1, &c2, 'L'));
        }
        ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 2, 150, 0.249, 0.0, 0, 1.5, 5, 1.5, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0,
                                    -1, -1, 0, 0, 1));
        ASSERT_TRUE(fal_anyade_barra(1, 'H', 'S', 1, 125, 0.0, 0.1, 0, 3, 5, 3, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1,
                                    -1, 0, 0, 1));
        ASSERT_TRUE(fal_anyade_barra(0, 'V', 'I', 2, 200, 0.0, 0.0, 1, 0, 2, 4, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1,
                                    -1, 0, 0, 1));
        fal_cierra_fichero();
    }
    void malla_reticular()
    {
        int nl = 2, nh = 0, nv = 0;
        ASSERT_TRUE(fal_abre_fichero(vdefObra.nombre, 2, 'E', &nl, &nh, &nv, nullptr));
        int d1 = 2, d2 = 3, barras = 2;
        ASSERT_TRUE(fal_armadura_base('E', 'H', 'I', 1, &d1, &barras, 'R'));
        ASSERT_TRUE(fal_armadura_base('E', 'H', 'I', 2, &d2, &barras, 'R'));
        fal_cierra_fichero();
    }
    // The floor's listing printed on a file: its text.
    std::string listado()
    {
        const std::filesystem::path trabajo = unidad.en("LISTADO.LST");
        listado_t *l = vlist_abre_listado("\\LISTADO.LST", VELKLIST_COMPRIMIDO_SEGUN_ANCHO);
        EXPECT_NE(l, nullptr);
        EXPECT_TRUE(lsma_mallas_grupo(pl, CIERTO, LSMA_ANCHO, l));
        vlist_cierra_listado(l);
        vimpr_datos_t d;
        vimpr_salida_t *s = vimpr_abre_salida("\\LISTADO.TXT", &d);
        d = {200, 132, 0, 0, 0, 0};
        EXPECT_TRUE(im_ImprimeFichero(s, &d, "\\LISTADO.LST", CIERTO));
        return UnidadPrueba::lee(unidad.en("LISTADO.TXT"));
    }
    static std::string t(uint16_t n) { return msg_texto(LSMA_CATALOGO, n); }
};

TEST_F(MallasLosas, MallasDeLaPlantaYResultados)
{
    const std::vector<lsma_malla_t> m = lsma_mallas_de_planta(pl_panyos(pl));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].malla, 1);
    EXPECT_EQ(m[0].tipo, 0);
    EXPECT_EQ(m[1].malla, 2);
    EXPECT_EQ(m[1].tipo, 2);
    EXPECT_EQ(lsma_hay_resultados_mallas(pl), -1);   // no file yet
    malla_losas();
    EXPECT_EQ(lsma_hay_resultados_mallas(pl), -1);   // mesh 2's missing
    malla_reticular();
    EXPECT_EQ(lsma_hay_resultados_mallas(pl), 1);
    for (panyo_t *pa : losas) pa_asigna_lo_malla(0, pa);
    for (panyo_t *pa : reticulares) pa_asigna_lo_malla(0, pa);
    EXPECT_EQ(lsma_hay_resultados_mallas(pl), 0);
}

// Identifiers 1, 2, 5 map to the panels' numbers, whatever the gaps.
TEST_F(MallasLosas, IdentificadoresNoContiguos)
{
    const std::map<uint16_t, int32_t> ids = lsma_panyos_de_losas(1, pl_panyos(pl));
    EXPECT_EQ(ids, (std::map<uint16_t, int32_t>{{1, 1}, {2, 2}, {5, 3}}));
}

TEST_F(MallasLosas, GruposDeLosasYSuOrden)
{
    std::vector<lsma_grupo_t> g;
    lsma_agrupa_losa(2, 150, 1, 200, &g, 1, pl_panyos(pl));
    lsma_agrupa_losa(2, 150, 1, 200, &g, 3, pl_panyos(pl));   // the same: joins
    lsma_agrupa_losa(1, 100, 1, 100, &g, 2, pl_panyos(pl));   // lighter: before
    lsma_agrupa_losa(2, 2, 0, 0, &g, 5, pl_panyos(pl));       // a drop panel, lighter still: first
    lsma_agrupa_losa(2, 2, 0, 0, &g, 4, pl_panyos(pl));       // waffle: before the drop panel
    lsma_agrupa_losa(3, 150, 1, 200, &g, 1, pl_panyos(pl));   // solid slab, heavier: before the waffle
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[0].infDiametro, 3);
    EXPECT_EQ(g[1].tipo, PANYO_RETICULAR);
    EXPECT_EQ(g[2].tipo, PANYO_ABACO);
    EXPECT_EQ(g[3].panyos, std::vector<int32_t>({2}));
    EXPECT_EQ(g[4].panyos, std::vector<int32_t>({1, 3}));
}

TEST_F(MallasLosas, ListaDeLosasPartidaYNota)
{
    lsma_grupo_t g{PANYO_RETICULAR, 30, 2, 2, 0, 0, {}};
    for (int i = 1; i <= 30; i++) g.panyos.push_back(i);
    const std::vector<std::string> l = lsma_lista_losas(&g);
    ASSERT_GE(l.size(), 2u);
    const std::string cabeza = t(31) + ": ";
    EXPECT_EQ(l[0].rfind(cabeza + " 1,  2,", 0), 0u) << l[0];
    for (size_t i = 0; i + 1 < l.size(); i++) {
        EXPECT_LE(l[i].size(), (size_t)LSMA_CORTE_LISTA + 4) << l[i];
        EXPECT_GT(l[i].size(), (size_t)LSMA_CORTE_LISTA) << l[i];
    }
    EXPECT_EQ(l[1].rfind(std::string(cabeza.size(), ' '), 0), 0u) << l[1];
    EXPECT_NE(l.back().find(t(32)), std::string::npos) << l.back();
    EXPECT_NE(l.back().find("30"), std::string::npos);
}

TEST_F(MallasLosas, Orientacion)
{
    struct {
        double x1, y1, x2, y2;
        int r;
    } casos[] = {{1, 0, 1.00004, 5, -1}, {0, 2, 5, 2.00004, 1}, {0, 0, 1, 1, 0}, {1, 0, 1.0001, 5, 0}};
    for (auto c : casos) {
        fal_t s{};
        s.xgi = c.x1, s.ygi = c.y1, s.xgd = c.x2, s.ygd = c.y2;
        EXPECT_EQ(lsma_orientacion(&s), c.r) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    }
}

TEST_F(MallasLosas, TextoDelListado)
{
    malla_losas();
    malla_reticular();
    const std::string x = listado();
    const std::string d2 = obra_nombre_diametro(obra_diametros_inf_losas(&vdefObra, FALSO), 2);
    const std::string d1s = obra_nombre_diametro(obra_diametros_sup_losas(&vdefObra, FALSO), 1);
    for (const std::string &e : std::vector<std::string>{
             t(22), t(37), t(38),
             // H: slab 2 apart (12.5 cm) from slabs 1 and 5 (panels 1 and 3)
             t(31) + ":  2", t(31) + ":  1,  3",
             "1" + d2 + " c/12.5", "1" + d2 + " c/15", "1" + d1s + " c/20",
             // alignment H 0: the hook of 0.249 m written 25
             std::string("25+ (x=  0.00)-(x=  5.00)"),
             // alignment H 1: upper bars only, the heading on that line
             "(y=  3.00) " + t(30) + " ",
             std::string("(  1.00,  0.00)-(  2.00,  4.00)"),
             // the waffle mesh
             "2: " + t(36), t(31) + ":  4 " + t(32), "2" + d2 + t(41), t(31) + ":  5 " + t(33),
         })
        EXPECT_NE(x.find(e), std::string::npos) << e << "\n" << x;
    // V: the three slabs share one reinforcement, so no slab list follows
    // its heading
    const size_t v = x.find(t(38));
    ASSERT_NE(v, std::string::npos);
    const size_t sig = x.find(t(34).substr(0, 5), v);
    EXPECT_EQ(x.substr(v, sig == std::string::npos ? std::string::npos : sig - v).find(t(31) + ":"), std::string::npos)
        << x;
}

}  // namespace
