// Tests of the drawings of a family marked to lie beside the one before
// them, in the automatic filling of an array of A4 sheets (margins 2.5
// left, 0.5 elsewhere, title block 18 x 6 in the lower right): a run of
// three kept side by side as one group, a third that does not fit with the
// group placed on its own, and the groups dissolved at the end into
// drawings of their own at the places the group gave them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "dibualin.h"
#include "datotabl.h"
#include "dibujos.h"
#include "formato.h"
#include "historico.h"
#include "interior.h"
#include "planarray.h"
#include "polidibu.h"
#include "polig.h"
#include "polig_c.h"
#include "poliarray.h"
#include "progreso.h"
#include "prueba_composicion.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "superfam.h"
#include "tablapl2.h"
#include "tablaray.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkio.h"

namespace {

class LlenadoEnGrupo : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    std::string dir;
    uint32_t contador = 0, repartidos = 0;
    formarray_t *formatos = nullptr, *falsos = nullptr;
    caj_t *cajetin = nullptr;
    idx_fichero_t *contornos = nullptr;
    planarray_t *a = nullptr;
    familia_t *f = nullptr;
    std::string aviso;

    void SetUp() override
    {
        std::string plantilla = ::testing::TempDir() + "gruposXXXXXX";
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        dir = plantilla;
        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A4", 297, 210));
        formatos->numDefecto = 0;
        falsos = formarray_crea_falso();
        cajetin = caj_crea(18, 6, nullptr);
        idx_crea_fichero("/usr/VELK/CONTORNO", 40);
        contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
        ASSERT_NE(contornos, nullptr);
        a = planarray_crea();
        planarray_formato_minimo(a, cajetin, formatos);
        f = familia_crea();
        caj_copia(f->caj, cajetin);
    }
    void TearDown() override
    {
        familia_destruye(&f);
        planarray_destruye(&a);
        idx_cierra_abierto(contornos);
        caj_destruye(&cajetin);
        formarray_destruye(&formatos);
        formarray_destruye(&falsos);
        std::filesystem::remove_all(dir);
    }
    planarray_llenado_t llenado()
    {
        return {contornos, nullptr, formatos, falsos, &contador, dir.c_str(), nullptr, nullptr, &repartidos, 0, &aviso};
    }
    // A one-piece drawing of the family, its outline ancho x alto stored;
    // alinear: to lie beside the one before.
    dibujos_t *dibujo(const std::string &clave, double ancho, double alto, uint32_t i, int16_t alinear)
    {
        char *c = idx_clave_rellena(contornos, clave.c_str());
        array_t *r = prueba_rectangulo(0, 0, ancho, alto);
        EXPECT_TRUE(polig_graba_idx(contornos, c, r, clave.c_str()));
        arr_Destruir(r);
        mem_free(c);
        dibujos_t *d = dibujos_crea_en_familia(0, i);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *pz = polidibu_crea();
        interior_pon_fichero(pz->interior, clave.c_str(), 0, 0);
        arr_AnyadirPuntero(d->poligonos, pz);
        d->alinear_con_anterior = alinear;
        return d;
    }
    // The key and place of the first piece of each drawing of sheet i.
    struct Sitio {
        std::string clave;
        double x, y;
    };
    std::vector<Sitio> sitios(uint32_t i) const
    {
        std::vector<Sitio> v;
        for (uint32_t j = 0; j < cplano_num_dibujos(a->planos[i]); j++) {
            const polidibu_t *q = dibujos_poligono(cplano_dibujo(a->planos[i], j), 0);
            v.push_back({interior_obtener_clave(q->interior), q->x, q->y});
        }
        return v;
    }
    static void es(const Sitio &s, const char *clave, double x, double y)
    {
        EXPECT_EQ(s.clave, clave);
        EXPECT_NEAR(s.x, x, 1e-6) << clave;
        EXPECT_NEAR(s.y, y, 1e-6) << clave;
    }
    // No two visible pieces of the sheet overlap, each inside its border.
    void sin_solapes(uint32_t i)
    {
        const cplano_t *p = a->planos[i];
        for (uint32_t j = 0; j < cplano_num_dibujos(p); j++)
            EXPECT_FALSE(cplano_poligono_solapa(p, j, 0, contornos, formatos, falsos)) << "sheet " << i << " drawing " << j;
    }
};

}   // namespace

// A4's frame: x 2.5 .. 29.2, y 0.5 .. 20.5; the title block x 11.2 .. 29.2,
// y 0.5 .. 6.5.  Above it 26.7 x 14 are free.
TEST_F(LlenadoEnGrupo, TresDibujosSeguidosQuedanJuntosComoUnGrupo)
{
    f->dibujos = {dibujo("G0", 8, 6, 0, 0), dibujo("G1", 8, 6, 1, 1), dibujo("G2", 8, 6, 2, 1)};
    std::vector<familia_t *> familias = {f};
    ASSERT_FALSE(planarray_reparte_familias(a, familias, llenado())) << aviso;
    EXPECT_EQ(repartidos, 3u);
    for (dibujos_t *d : f->dibujos) EXPECT_EQ(d, nullptr);
    // one sheet, one drawing heading a group of three: the group's outline
    // 24 x 6 in the upper-left corner of the frame, (2.5, 14.5)
    ASSERT_EQ(planarray_num_planos(a), 1u);
    cplano_t *p = a->planos[0];
    ASSERT_EQ(cplano_num_dibujos(p), 1u);
    const dibujos_t *cabeza = cplano_dibujo(p, 0);
    ASSERT_NE(cabeza->dibujo_alineado, nullptr);
    EXPECT_EQ(dibujos_obtener_num_dibujos_alineados(cabeza), 3u);
    // the free area: the usable 26.7 x 20 less the 18 x 6 title block, less
    // the group's 24 x 6
    EXPECT_EQ(historico_num_estados(p->historico), 2u);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(cplano_zonas_libres(p, zonas, claves));
    double libre = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(zonas); i++) libre += polig_calcula_area((const array_t *)arr_GetPuntero(zonas, i));
    EXPECT_NEAR(libre, 26.7 * 20 - 18 * 6 - 24 * 6, 1e-6);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);

    // dissolved: three drawings side by side, touching, from (2.5, 14.5)
    planarray_deshace_grupos(a, llenado());
    const std::vector<Sitio> s = sitios(0);
    ASSERT_EQ(s.size(), 3u) << aviso;
    es(s[0], "G0", 2.5, 14.5);
    es(s[1], "G1", 10.5, 14.5);
    es(s[2], "G2", 18.5, 14.5);
    for (uint32_t j = 0; j < 3; j++) {
        EXPECT_EQ(cplano_dibujo(p, j)->dibujo_alineado, nullptr);
        EXPECT_EQ(cplano_dibujo(p, j)->plano, 0u);
    }
    EXPECT_EQ(historico_num_estados(p->historico), 4u);
    sin_solapes(0);
}

TEST_F(LlenadoEnGrupo, ElTerceroQueNoCabeConElGrupoVaSolo)
{
    // 12 + 12 = 24 fit beside each other above the title block, 36 do not
    f->dibujos = {dibujo("H0", 12, 6, 0, 0), dibujo("H1", 12, 6, 1, 1), dibujo("H2", 12, 6, 2, 1),
                  dibujo("H3", 5, 4, 3, 0)};
    std::vector<familia_t *> familias = {f};
    ASSERT_FALSE(planarray_reparte_familias(a, familias, llenado())) << aviso;
    for (dibujos_t *d : f->dibujos) EXPECT_EQ(d, nullptr);
    ASSERT_EQ(planarray_num_planos(a), 1u);
    cplano_t *p = a->planos[0];
    // the group of two, then the third alone, then the fourth (not aligned)
    ASSERT_EQ(cplano_num_dibujos(p), 3u);
    EXPECT_EQ(dibujos_obtener_num_dibujos_alineados(cplano_dibujo(p, 0)), 2u);
    EXPECT_EQ(cplano_dibujo(p, 1)->dibujo_alineado, nullptr);
    EXPECT_EQ(historico_num_estados(p->historico), 4u);
    planarray_deshace_grupos(a, llenado());
    const std::vector<Sitio> s = sitios(0);
    ASSERT_EQ(s.size(), 4u) << aviso;
    // the group's two at the upper left, touching; the third below them in
    // the band above the title block (y 6.5 .. 14.5), at its upper left
    es(s[0], "H0", 2.5, 14.5);
    es(s[1], "H1", 14.5, 14.5);
    es(s[2], "H2", 2.5, 8.5);
    EXPECT_EQ(s[3].clave, "H3");
    sin_solapes(0);
}

TEST_F(LlenadoEnGrupo, UnDibujoQueNoSeAlineaEmpiezaSuPropioGrupo)
{
    // the second not aligned, the third aligned with the second: the second
    // heads the group, the first stays alone
    f->dibujos = {dibujo("K0", 6, 5, 0, 0), dibujo("K1", 6, 5, 1, 0), dibujo("K2", 6, 5, 2, 1)};
    std::vector<familia_t *> familias = {f};
    ASSERT_FALSE(planarray_reparte_familias(a, familias, llenado())) << aviso;
    cplano_t *p = a->planos[0];
    ASSERT_EQ(cplano_num_dibujos(p), 2u);
    EXPECT_EQ(cplano_dibujo(p, 0)->dibujo_alineado, nullptr);
    EXPECT_EQ(dibujos_obtener_num_dibujos_alineados(cplano_dibujo(p, 1)), 2u);
    planarray_deshace_grupos(a, llenado());
    const std::vector<Sitio> s = sitios(0);
    ASSERT_EQ(s.size(), 3u);
    // K1 and K2 touch, their lower edges level (one height)
    EXPECT_NEAR(s[2].x - s[1].x, 6.0, 1e-6);
    EXPECT_NEAR(s[2].y, s[1].y, 1e-6);
    sin_solapes(0);
}

// On A1 (the default) and A4: the group's sheet moves to A4 when all of it
// fits there, and a trial on A4 that fails leaves the group where it was.
TEST_F(LlenadoEnGrupo, UnaHojaConUnGrupoPasaAUnTamanyoMenorYUnEnsayoFallidoNoLoMueve)
{
    formarray_destruye(&formatos);
    formatos = formarray_crea_falso();
    formarray_anyade_formato(formatos, formato_crea("A1", 840, 594));
    formarray_anyade_formato(formatos, formato_crea("A4", 297, 210));
    formatos->numDefecto = 0;
    planarray_destruye(&a);
    a = planarray_crea();
    planarray_formato_minimo(a, cajetin, formatos);
    ASSERT_EQ(a->formato_minimo, 1);
    {
        // three 8 x 6 side by side: on A1 at its frame's upper left (2.5,
        // 59.4 - 0.5 - 6 = 52.9), then all of it on A4 at (2.5, 14.5)
        f->dibujos = {dibujo("M0", 8, 6, 0, 0), dibujo("M1", 8, 6, 1, 1), dibujo("M2", 8, 6, 2, 1)};
        std::vector<familia_t *> familias = {f};
        ASSERT_FALSE(planarray_reparte_familias(a, familias, llenado())) << aviso;
        ASSERT_EQ(planarray_num_planos(a), 1u);
        EXPECT_EQ(a->planos[0]->formato_de_plano, 0);
        es(sitios(0)[0], "M0", 2.5, 52.9);
        planarray_reduce_formatos(a, llenado());
        EXPECT_EQ(a->planos[0]->formato_de_plano, 1);
        planarray_deshace_grupos(a, llenado());
        const std::vector<Sitio> s = sitios(0);
        ASSERT_EQ(s.size(), 3u) << aviso;
        es(s[0], "M0", 2.5, 14.5);
        es(s[1], "M1", 10.5, 14.5);
        es(s[2], "M2", 18.5, 14.5);
        sin_solapes(0);
    }
    planarray_destruye(&a);
    a = planarray_crea();
    planarray_formato_minimo(a, cajetin, formatos);
    familia_destruye(&f);
    f = familia_crea();
    caj_copia(f->caj, cajetin);
    {
        // with a 20 x 12 drawing after them (384 of A4's 426 free): on A4 the
        // group fits and the large one does not, so the sheet stays A1 and
        // its group where it was
        f->dibujos = {dibujo("N0", 8, 6, 0, 0), dibujo("N1", 8, 6, 1, 1), dibujo("N2", 8, 6, 2, 1),
                      dibujo("N3", 20, 12, 3, 0)};
        std::vector<familia_t *> familias = {f};
        ASSERT_FALSE(planarray_reparte_familias(a, familias, llenado())) << aviso;
        ASSERT_EQ(planarray_num_planos(a), 1u);
        ASSERT_EQ(cplano_num_dibujos(a->planos[0]), 2u);
        planarray_reduce_formatos(a, llenado());
        EXPECT_EQ(a->planos[0]->formato_de_plano, 0);
        planarray_deshace_grupos(a, llenado());
        const std::vector<Sitio> s = sitios(0);
        ASSERT_EQ(s.size(), 4u) << aviso;
        es(s[0], "N0", 2.5, 52.9);
        es(s[1], "N1", 10.5, 52.9);
        es(s[2], "N2", 18.5, 52.9);
        for (uint32_t j = 0; j < 4; j++) EXPECT_EQ(cplano_dibujo(a->planos[0], j)->plano, 0u);
        sin_solapes(0);
    }
}

// A drawing whose rows grow the sheet's table over a group: the group is
// placed again (a copy with a record of its own) and the drawing after it;
// the group keeps its three drawings side by side, and nothing of the old
// record is left to name a freed drawing.
TEST_F(LlenadoEnGrupo, UnaTablaQueCubreElGrupoLoColocaDeNuevo)
{
    tablarray_t *tablas = tablarray_crea();
    {
        FILE *fl = tmpfile();
        const std::string texto = "10\t1\t1\t0.5\t0.2\t1\t0.5\t0.4\t\nCAB.FPL\t\nSEP.FPL\t\nCIE.FPL\t\nPIE.FPL\t\n";
        fwrite(texto.data(), 1, texto.size(), fl);
        rewind(fl);
        ctxt_t t;
        ctxt_abre(&t, fl, "DIBUJOS.LST");
        ASSERT_TRUE(tablarray_anyade(tablas, 1, &t)) << t.error;
        ctxt_cierra(&t);
        fclose(fl);
    }
    // three 6 x 3 side by side: 18 wide from x 2.5, under the frame's top
    f->dibujos = {dibujo("T0", 6, 3, 0, 0), dibujo("T1", 6, 3, 1, 1), dibujo("T2", 6, 3, 2, 1)};
    std::vector<familia_t *> familias = {f};
    ASSERT_FALSE(planarray_reparte_familias(a, familias, llenado())) << aviso;
    cplano_t *p = a->planos[0];
    ASSERT_EQ(cplano_num_dibujos(p), 1u);
    es(sitios(0)[0], "T0", 2.5, 17.5);
    // a drawing bringing one row: its table at the frame's upper right, x
    // from 19.2, over the group's right end (x 20.5)
    dibujos_t *con_filas = dibujo("R", 3, 2, 3, 0);
    datotabl_t *dt = datotabl_crea();
    dt->indice_tabla = 0;
    dt->num_filas_tabla = 1;
    dt->altura_filas = 1.0;
    arr_AnyadirULong(dt->indices_cabecera, 0);
    arr_AnyadirULong(dt->indices_pie, 0);
    arr_AnyadirPuntero(dibujos_poligono(con_filas, 0)->datos_tabla, dt);
    ASSERT_TRUE(cplano_mete_dibujo(p, con_filas, contornos, tablas, formatos, falsos, &contador, dir.c_str()));
    ASSERT_NE(p->tabla, nullptr);
    ASSERT_EQ(cplano_num_dibujos(p), 2u);
    const dibujos_t *cabeza = cplano_dibujo(p, 0);
    ASSERT_EQ(dibujos_obtener_num_dibujos_alineados(cabeza), 3u);
    EXPECT_EQ(dibualin_dibujo(cabeza->dibujo_alineado, 0), cabeza);   // the record names the copy
    uint32_t cubierto = 0;
    array_t *contorno = NULL;
    tablas_contorno(p->tabla, &contorno);
    EXPECT_EQ(cplano_tabla_solapa(p, contorno, FALSO, &cubierto, contornos, formatos, falsos), 0);
    arr_Destruir(contorno);
    planarray_deshace_grupos(a, {contornos, tablas, formatos, falsos, &contador, dir.c_str(), nullptr, nullptr,
                                 &repartidos, 0, &aviso});
    const std::vector<Sitio> s = sitios(0);
    ASSERT_EQ(s.size(), 4u) << aviso;
    EXPECT_NEAR(s[1].x - s[0].x, 6.0, 1e-6);
    EXPECT_NEAR(s[2].x - s[1].x, 6.0, 1e-6);
    EXPECT_NEAR(s[1].y, s[0].y, 1e-6);
    EXPECT_EQ(s[3].clave, "R");
    sin_solapes(0);
    tablarray_libera(&tablas);
}

// The progress says which drawing of how many it is placing, in the
// catalog's words (here another language's): each drawing of the
// composition counted once, the group's members too.
TEST_F(LlenadoEnGrupo, ElProgresoCuentaLosDibujosConLosTextosDelCatalogo)
{
    prueba_escribe_catalogo_entorno(unidad, 2300, {{197, "of"}, {202, "Placing drawing"}, {204, "Spreading sheet"}});
    f->dibujos = {dibujo("G0", 8, 6, 0, 0), dibujo("G1", 8, 6, 1, 1), dibujo("S0", 8, 6, 2, 0)};
    std::vector<familia_t *> familias = {f};
    FILE *log = lc_fopen("/LLENADO.LOG", "wb", "prueba", __LINE__);
    progreso_t *prg = prg_crea(0, NULL, "Composicion", 5, 60, FALSO, CIERTO, log, FALSO, FALSO);
    planarray_llenado_t c = llenado();
    c.progreso = prg;
    c.total = 3;
    ASSERT_FALSE(planarray_reparte_familias(a, familias, c)) << aviso;
    planarray_deshace_grupos(a, llenado());
    // spreading the sheets says which sheet of how many
    ASSERT_EQ(planarray_num_planos(a), 1u);
    planarray_reparte(a, contornos, prg, nullptr, formatos, falsos, &contador, dir.c_str(), &aviso);
    prg_fin(prg);
    const std::string t = UnidadPrueba::lee(unidad.en("LLENADO.LOG"));
    for (const char *linea : {"Placing drawing 1 of 3 :", "Placing drawing 2 of 3 :", "Placing drawing 3 of 3 :"})
        EXPECT_NE(t.find(linea), std::string::npos) << linea << "\n" << t;
    EXPECT_EQ(t.find("4 of 3"), std::string::npos) << t;
    EXPECT_NE(t.find("Spreading sheet 1 of 1"), std::string::npos) << t;
    EXPECT_EQ(t.find("Repartiendo"), std::string::npos) << t;
}
