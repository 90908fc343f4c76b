// Tests of the slab numbers: the geometric order by the job's senses, the
// row tolerance, numbers fixed by groups of panels, the texts with and
// without the group (the width following the count of slabs), one sequence
// for solid and foundation slabs, panels that are never numbered, and the
// test-run check of a stale stored number.
#include "optramad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "obra.h"
#include "opccalc.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_planta.h"
#include "tramada.h"
#include "vdefobra.h"
#include "micono.h"
#include "genusfon.h"
#include "planunip.h"

namespace {

class NumeracionLosas : public PruebaPlanta {
protected:
    planta_uni_t *pl_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        optrm_reinicia();
        pl_ = planta();
        opcVigas_t *o = vdefObra.datosRes.opcVigas;
        ASSERT_NE(o, nullptr);
        o->losas_en_horizontal = CIERTO;
        o->losas_abajo_arriba = CIERTO;
        o->losas_izq_der = CIERTO;
        o->crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
        cad_libera(o->prefijo_numeracion_losas);
        o->prefijo_numeracion_losas = cad_duplica("L");
        cad_libera(o->separador_numeracion_losas);
        o->separador_numeracion_losas = cad_duplica("-");
    }
    void TearDown() override
    {
        optrm_reinicia();
        PruebaPlanta::TearDown();
    }
    // A panel of kind tipo whose outer contour is the unit square at (x, y).
    panyo_t *panyo(int tipo, double x, double y)
    {
        lista_t *vacia = l_crear();
        panyo_t *pa = pa_crea(tipo, 0.70, 0.12, 0.30, p_crea(x + 0.5, y + 0.5), 0.0, vacia, NULL, 0, 0, pl_);
        l_destruir(vacia);
        lista_t *c = l_crear();
        for (auto [dx, dy] : {std::pair<double, double>{0, 0}, {1, 0}, {1, 1}, {0, 1}})
            l_insertar_cola(p_crea(x + dx, y + dy), c);
        pa->rec_panyo = static_cast<lista_t **>(mem_malloc(sizeof(lista_t *)));
        pa->rec_panyo[0] = c;
        pa->num_recs = 1;
        l_insertar_cola(pa, pl_->panyos);
        return pa;
    }
    void fija(panyo_t *pa, const char *texto, uint8_t id)
    {
        if (pl_->tramadas == NULL) pl_->tramadas = arr_Crear(0, elem_PUNTERO, 0);
        if (tram_busca_numero(id, pl_) == NULL) tram_anyade(texto, id, pl_->tramadas);
        pa_asigna_id_tramada(id, pa);
    }
    std::vector<uint16_t> numeros(const std::vector<panyo_t *> &v)
    {
        std::vector<uint16_t> r;
        for (panyo_t *pa : v) r.push_back(optrm_numero_losa(pa, pl_->panyos, NULL, pl_));
        return r;
    }
    std::string texto(panyo_t *pa, uint16_t n, BOOL grupo)
    {
        char t[OPTRM_TAM_TEXTO];
        optrm_texto_numero(pa, n, grupo, pl_, t, sizeof t);
        return t;
    }
};

using V = std::vector<uint16_t>;

// Three slabs in a row (listed out of order): 1, 2, 3 left to right; 3, 2, 1
// right to left.  A numbering run stores the same numbers.
TEST_F(NumeracionLosas, UnaFilaEnLosDosSentidos)
{
    panyo_t *b = panyo(PANYO_LOSA, 2, 0), *a = panyo(PANYO_LOSA, 0, 0), *c = panyo(PANYO_LOSA, 4, 0);
    EXPECT_EQ(numeros({a, b, c}), (V{1, 2, 3}));
    vdefObra.datosRes.opcVigas->losas_izq_der = FALSO;
    EXPECT_EQ(numeros({a, b, c}), (V{3, 2, 1}));
    optrm_numera_losas(pl_->panyos, pl_);
    EXPECT_EQ((V{pa_orden(a), pa_orden(b), pa_orden(c)}), (V{3, 2, 1}));
    uint16_t n = 0;
    optrm_numero_losa(a, pl_->panyos, &n, pl_);
    EXPECT_EQ(n, 3);
    optrm_borra_numeros(pl_->panyos);
    EXPECT_EQ(a->orden, 0);
}

// Corners 0.03 apart in Y and 2 in X are one row (X decides); 0.06 apart
// they are ordered by Y alone, rows or columns first.
TEST_F(NumeracionLosas, ToleranciaDeFila)
{
    struct caso {
        double dy;
        BOOL filas;
        V esperado;   // the right slab, then the left one
    } casos[] = {{0.03, CIERTO, {2, 1}}, {-0.03, CIERTO, {2, 1}}, {0.06, CIERTO, {2, 1}}, {-0.06, CIERTO, {1, 2}},
                 {-0.06, FALSO, {2, 1}}};
    for (const caso &k : casos) {
        while (!l_vacia(pl_->panyos)) pa_libera(static_cast<panyo_t *>(l_extraer_cabeza(pl_->panyos)));
        panyo_t *der = panyo(PANYO_LOSA, 2, k.dy), *izq = panyo(PANYO_LOSA, 0, 0);
        vdefObra.datosRes.opcVigas->losas_en_horizontal = k.filas;
        EXPECT_EQ(numeros({der, izq}), k.esperado) << k.dy << " " << k.filas;
    }
}

// Five slabs in a row, one fixed at 2 by its group: the others take 1, 3,
// 4, 5; fixed at 9 they take 1 to 4.  Group letters, signs and 0 fix
// nothing.  Waffle slabs are a family of their own.
TEST_F(NumeracionLosas, NumerosFijados)
{
    std::vector<panyo_t *> v;
    for (int i = 0; i < 5; i++) v.push_back(panyo(PANYO_LOSA, 2.0 * i, 0));
    panyo_t *ret = panyo(PANYO_RETICULAR, 20, 0);
    fija(v[3], "2", 1);
    EXPECT_EQ(numeros(v), (V{1, 3, 4, 2, 5}));
    fija(v[1], "9", 2);
    pa_asigna_id_tramada(0, v[3]);
    EXPECT_EQ(numeros(v), (V{1, 9, 2, 3, 4}));
    optrm_numera_tipo(pl_->panyos, PANYO_LOSA, pl_);
    EXPECT_EQ(pa_orden(v[1]), 9);
    EXPECT_EQ(pa_orden(v[4]), 4);
    for (const char *nada : {"A", "-3", "0", "+2"}) {
        fija(v[1], nada, (uint8_t)(10 + (nada[0] & 7)));
        EXPECT_EQ(optrm_numero_fijo(v[1], pl_), 0) << nada;
    }
    EXPECT_EQ(optrm_numero_losa(ret, pl_->panyos, NULL, pl_), 1);
}

// Texts: prefix and number; with the group, two digits for up to 99 slabs
// and three from 100; waffle slabs and drop panels take their letter.
// Solid and foundation slabs are one sequence with one prefix.
TEST_F(NumeracionLosas, TextosDeLosNumeros)
{
    panyo_t *losa = panyo(PANYO_LOSA, 0, 0), *cim = panyo(PANYO_LOSA_CIMENTACION, 2, 0);
    EXPECT_EQ(texto(losa, 7, FALSO), "L7");
    EXPECT_EQ(optrm_numero_losa(cim, pl_->panyos, NULL, pl_), 2);
    EXPECT_EQ(texto(cim, 2, FALSO), "L2");
    const uint16_t g = pl_nGrupo_planta(pl_);
    for (int i = 0; i < 97; i++) panyo(PANYO_LOSA, 0, 2.0 + i);
    EXPECT_EQ(optrm_num_panyos_tipo(pl_->panyos, PANYO_LOSA), 99);
    EXPECT_EQ(texto(losa, 7, CIERTO), "L" + std::to_string(g) + "-07");
    panyo(PANYO_LOSA_CIMENTACION, 4, 0);
    EXPECT_EQ(texto(losa, 7, CIERTO), "L" + std::to_string(g) + "-007");
    EXPECT_EQ(texto(panyo(PANYO_RETICULAR, 9, 9), 4, FALSO), "R4");
    EXPECT_EQ(texto(panyo(PANYO_ABACO, 9, 11), 5, FALSO), "A5");
    // every form within the caller's size
    char corto[3];
    optrm_texto_numero(losa, 1234, FALSO, pl_, corto, sizeof corto);
    EXPECT_STREQ(corto, "L1");
    vdefObra.datosRes.opcVigas->crit_numeracion_losas = CRITNUML_INCLUIR_GRUPO;
    EXPECT_TRUE(optrm_incluir_grupo());
}

// A one-way panel and an opening are never numbered: no number, no text.
TEST_F(NumeracionLosas, PanyosSinNumero)
{
    panyo_t *uni = panyo(PANYO_UNIDIR, 0, 0), *hueco = panyo(PANYO_HUECO, 2, 0);
    panyo(PANYO_LOSA, 4, 0);
    EXPECT_EQ(optrm_numero_losa(uni, pl_->panyos, NULL, pl_), 0);
    EXPECT_FALSE(optrm_con_numero(uni, NULL, pl_));
    EXPECT_FALSE(optrm_con_numero(hueco, NULL, pl_));
    optrm_numera_losas(pl_->panyos, pl_);
    char t[OPTRM_TAM_TEXTO] = "x";
    EXPECT_FALSE(optrm_texto_numero_panyo(uni, NULL, pl_->panyos, FALSO, pl_, t, sizeof t));
    EXPECT_STREQ(t, "x");
}

// A stored number that a change made stale is printed as it stands; in a
// test run the check ends the program with exit code 4.
TEST_F(NumeracionLosas, NumeroAnticuadoEnPrueba)
{
    panyo_t *a = panyo(PANYO_LOSA, 0, 0);
    panyo(PANYO_LOSA, 2, 0);
    optrm_numera_losas(pl_->panyos, pl_);
    pa_asigna_orden(2, a);
    char t[OPTRM_TAM_TEXTO];
    ASSERT_TRUE(optrm_texto_numero_panyo(a, NULL, pl_->panyos, FALSO, pl_, t, sizeof t));
    EXPECT_STREQ(t, "L2");
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "1");
            optrm_texto_numero_panyo(a, NULL, pl_->panyos, FALSO, pl_, t, sizeof t);
            exit(0);
        },
        ::testing::ExitedWithCode(4), "");
}

}  // namespace

// Panel labels on the same fixture: the second texts by kind, the one-way
// ring, the label turned across a panel that runs up, the waffle cell
// centre, a point outside its panel, the nearest label.
class EtiquetasPanyos : public NumeracionLosas {
protected:
    void SetUp() override
    {
        NumeracionLosas::SetUp();
        // the plot fonts the build made: texts are measured in them
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
    }
    void TearDown() override
    {
        gen_Termina();
        optrm_pon_modo_grupos(FALSO);
        for (lista_t *l : {puTextos, puCirculos})
            while (l != NULL && !l_vacia(l)) {
                void *d = l_extraer_cabeza(l);
                if (l == puTextos) ptx_libera(static_cast<ptx_t *>(d));
                else p_libera(static_cast<punto_t *>(d));
            }
        NumeracionLosas::TearDown();
    }
    static std::string canto(panyo_t *pa, planta_uni_t *pl)
    {
        const char *t = optrm_texto_canto(pa, pl);
        return t != NULL ? t : "(none)";
    }
};

TEST_F(EtiquetasPanyos, SegundoTextoPorTipo)
{
    panyo_t *hueco = panyo(PANYO_HUECO, 0, 0), *losa = panyo(PANYO_LOSA, 2, 0), *uni = panyo(PANYO_UNIDIR, 4, 0);
    panyo_t *reti = panyo(PANYO_RETICULAR, 6, 0), *abaco = panyo(PANYO_ABACO, 7, 0);
    abaco->momentos = reti;   // the drop panel's waffle
    abaco->alto = 0;          // as deep as its waffle
    EXPECT_EQ(canto(hueco, pl_), "(none)");
    EXPECT_EQ(canto(losa, pl_), "h=30");
    EXPECT_EQ(canto(uni, pl_), "3");   // third in the floor's list
    EXPECT_EQ(canto(reti, pl_), "h=30");
    EXPECT_EQ(canto(abaco, pl_), "(none)");
    abaco->alto = 10;   // 10 cm below the waffle
    EXPECT_EQ(canto(abaco, pl_), "h=30+10");
    optrm_pon_modo_grupos(CIERTO);
    EXPECT_EQ(canto(uni, pl_), "(none)");   // no group
    fija(uni, "V2", 4);
    EXPECT_EQ(canto(uni, pl_), "V2");
}

// A one-way panel third in the list: its label "3" at the centroid, ringed
// by a circle of (1 + 0.5) / 2 x 0.2 in the drawing's circle list.
TEST_F(EtiquetasPanyos, UnidireccionalConCirculoEnElPlano)
{
    panyo(PANYO_LOSA, 0, 0);
    panyo(PANYO_LOSA, 2, 0);
    panyo_t *uni = panyo(PANYO_UNIDIR, 4, 0);
    punto_t p;
    double ang = 1.;
    ASSERT_EQ(optrm_calcula_etiqueta(uni, pl_, NULL, &p, &ang), 1);
    EXPECT_NEAR(p.x, 4.5, 1e-9);
    EXPECT_NEAR(p.y, 0.5, 1e-9);
    EXPECT_EQ(ang, 0.);
    optrm_plano_t plano = {};
    optrm_pon_plano(&plano);
    std::vector<int16_t> plumas(200, 1);
    optrm_dibuja_etiquetas_plano(pl_, CIERTO, CIERTO, plumas.data(), 1);
    optrm_pon_plano(NULL);
    ASSERT_NE(puTextos, nullptr);
    ASSERT_EQ(l_longitud(puTextos), 1);
    EXPECT_STREQ(static_cast<const ptx_t *>(l_cabeza(puTextos))->texto, "3");
    ASSERT_NE(puCirculos, nullptr);
    ASSERT_EQ(l_longitud(puCirculos), 2);   // the centre, then the radius
    EXPECT_NEAR(static_cast<const punto_t *>(l_cabeza(puCirculos))->x, 4.5, 1e-9);
    EXPECT_NEAR(static_cast<const punto_t *>(l_dato(l_ultimo(puCirculos)))->x, 0.15, 1e-6);
}

// A solid slab at 80 degrees gets its label across, turned by -90; a
// waffle label goes to the centre of the module cell that holds the point;
// a stored point outside the panel gives -1.
TEST_F(EtiquetasPanyos, DireccionCeldaYPuntoFuera)
{
    panyo_t *losa = panyo(PANYO_LOSA, 0, 0);
    losa->angulo = 80. * M_PI / 180.;
    panyo_t *reti = panyo(PANYO_RETICULAR, 2, 0);
    punto_t p;
    double ang = 0.;
    optrm_numera_losas(pl_->panyos, pl_);
    ASSERT_EQ(optrm_calcula_etiqueta(losa, pl_, NULL, &p, &ang), 1);
    EXPECT_NEAR(ang, 350. * M_PI / 180., 1e-9);

    reti->reticula[0] = reti->reticula[1] = 800;   // 0.80 m modules
    reti->punto = punto_t{2.0, 0.0};
    ASSERT_EQ(optrm_calcula_etiqueta(reti, pl_, NULL, &p, NULL), 1);
    EXPECT_NEAR(p.x, 2.4, 1e-9);
    EXPECT_NEAR(p.y, 0.4, 1e-9);

    punto_t fuera = {5.0, 0.5};
    pa_asigna_punto_texto(&fuera, reti);
    EXPECT_EQ(optrm_calcula_etiqueta(reti, pl_, NULL, &p, NULL), -1);
    // the nearest label still counts it
    double d2 = 0.;
    const punto_t cerca = {4.9, 0.5};
    EXPECT_EQ(optrm_panyo_mas_cercano(&cerca, pl_, &d2), reti);
    EXPECT_NEAR(d2, 0.01, 1e-6);
    optrm_borra_numeros(pl_->panyos);
}

// Level marks: steps only for stepped panels ("+0.15"); in level mode every
// stepped panel and, once, the floor itself (the first unstepped panel),
// framed; openings get none.
TEST_F(EtiquetasPanyos, MarcasDeNivel)
{
    panyo_t *a = panyo(PANYO_UNIDIR, 0, 0), *b = panyo(PANYO_UNIDIR, 2, 0);
    panyo(PANYO_HUECO, 4, 0);
    for (panyo_t *p : {a, b}) p->entre = 70;
    auto textos = [&]() {
        std::vector<std::string> r;
        for (nodo_lista_t *n = puTextos != NULL ? l_primero(puTextos) : NULL; n != NULL; n = l_siguiente(n, puTextos))
            r.push_back(static_cast<const ptx_t *>(l_dato(n))->texto);
        while (puTextos != NULL && !l_vacia(puTextos)) ptx_libera(static_cast<ptx_t *>(l_extraer_cabeza(puTextos)));
        while (puLineas2 != NULL && !l_vacia(puLineas2)) p_libera(static_cast<punto_t *>(l_extraer_cabeza(puLineas2)));
        while (puCirculos != NULL && !l_vacia(puCirculos)) p_libera(static_cast<punto_t *>(l_extraer_cabeza(puCirculos)));
        return r;
    };
    optrm_dibuja_cotas(pl_->panyos, CIERTO, 0, pl_);
    EXPECT_TRUE(textos().empty());   // nothing is stepped
    char nivel[32];
    snprintf(nivel, sizeof nivel, "%.2f", optrm_cota_panyo(a, vdef_ultima_planta_grupo(pl_nGrupo_planta(pl_)), pl_));
    optrm_dibuja_cotas(pl_->panyos, CIERTO, 1, pl_);
    EXPECT_EQ(textos(), std::vector<std::string>{nivel});   // the floor's level, once

    b->desnivel = 15;
    optrm_dibuja_cotas(pl_->panyos, CIERTO, 0, pl_);
    EXPECT_EQ(textos(), std::vector<std::string>{"+0.15"});
    optrm_dibuja_cotas(pl_->panyos, CIERTO, 1, pl_);
    EXPECT_EQ(textos().size(), 2u);   // the floor, then the stepped panel
    // the mark sits inside its panel
    int16_t prim = 1;
    optrm_dibuja_cota_panyo(b, CIERTO, 0, &prim, pl_);
    ASSERT_NE(puTextos, nullptr);
    const punto_t *q = static_cast<const ptx_t *>(l_cabeza(puTextos))->punto;
    EXPECT_GT(q->x, 2.);
    EXPECT_LT(q->x, 3.);
    textos();
}
