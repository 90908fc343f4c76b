// Tests of the automatic filling of an array of sheets on A0, A1 and A4
// (margins 2.5 left, 0.5 elsewhere, title block 18 x 6): each drawing on
// the last open sheet that takes it, a new sheet from A4 up to the size
// that holds it, a size made to measure for a drawing larger than A0
// (worked by hand), families that do not go together on separate sheets;
// the shrinking of a sheet to its smallest size; a drawing without outline
// left out with its incident; false-size names; and a false-size sheet
// back to a real size once its drawing got smaller.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "caj.h"
#include "cplano.h"
#include "dibujos.h"
#include "formato.h"
#include "interior.h"
#include "matrsime.h"
#include "planarray.h"
#include "polidibu.h"
#include "polig.h"
#include "polig_c.h"
#include "prueba_composicion.h"
#include "prueba_unidad.h"
#include "superfam.h"
#include "tablaray.h"
#include "velkidx.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

class Llenado : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    std::string dir;
    uint32_t contador = 0, repartidos = 0;
    formarray_t *formatos = nullptr, *falsos = nullptr;
    caj_t *cajetin = nullptr;
    idx_fichero_t *contornos = nullptr;
    planarray_t *a = nullptr;
    std::string aviso;
    struct Medida {
        double ancho, alto;
    };
    std::vector<std::pair<std::string, Medida>> medidas;

    void SetUp() override
    {
        std::string plantilla = ::testing::TempDir() + "llenadoXXXXXX";
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        dir = plantilla;
        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A0", 1189, 841));
        formarray_anyade_formato(formatos, formato_crea("A1", 840, 594));
        formarray_anyade_formato(formatos, formato_crea("A4", 297, 210));
        formatos->numDefecto = 2;
        falsos = formarray_crea_falso();
        cajetin = caj_crea(18, 6, nullptr);
        idx_crea_fichero("/usr/VELK/CONTORNO", 40);
        contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
        ASSERT_NE(contornos, nullptr);
        a = planarray_crea();
    }
    void TearDown() override
    {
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
    void guarda_contorno(const std::string &clave, double ancho, double alto)
    {
        char *c = idx_clave_rellena(contornos, clave.c_str());
        array_t *r = prueba_rectangulo(0, 0, ancho, alto);
        EXPECT_TRUE(polig_graba_idx(contornos, c, r, clave.c_str()));
        arr_Destruir(r);
        mem_free(c);
    }
    // A one-piece drawing of family f; with guardar its outline is stored.
    dibujos_t *dibujo(const std::string &clave, double ancho, double alto, uint32_t f, uint32_t i, bool guardar = true)
    {
        if (guardar) {
            guarda_contorno(clave, ancho, alto);
            medidas.push_back({clave, {ancho, alto}});
        }
        dibujos_t *d = dibujos_crea_en_familia(f, i);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *pz = polidibu_crea();
        interior_pon_fichero(pz->interior, clave.c_str(), 0, 0);
        arr_AnyadirPuntero(d->poligonos, pz);
        return d;
    }
    Medida medida(const std::string &clave) const
    {
        for (auto &m : medidas)
            if (m.first == clave) return m.second;
        ADD_FAILURE() << clave;
        return {0, 0};
    }
    // The keys of sheet i's drawings, in order.
    std::vector<std::string> claves(uint32_t i) const
    {
        std::vector<std::string> v;
        for (uint32_t j = 0; j < cplano_num_dibujos(a->planos[i]); j++)
            v.push_back(interior_obtener_clave(dibujos_poligono(cplano_dibujo(a->planos[i], j), 0)->interior));
        return v;
    }
    // Every drawing inside the usable area of its sheet, none over another.
    void comprueba_hoja(uint32_t i) const
    {
        const cplano_t *p = a->planos[i];
        array_t *util = arr_Crear(0, elem_PUNTERO, 0);
        ASSERT_TRUE(cplano_poligono_borde(p, util, FALSO, formatos, falsos));
        double ux0, uy0, ux1, uy1;
        polig_limites((const array_t *)arr_GetPuntero(util, 0), &ux0, &uy0, &ux1, &uy1);
        array_t *q0 = (array_t *)arr_GetPuntero(util, 0);
        arr_Destruir(q0);
        arr_SetPuntero(util, 0, NULL);
        arr_Destruir(util);
        struct Caja {
            double x0, y0, x1, y1;
        };
        std::vector<Caja> cajas;
        for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
            const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), 0);
            const Medida m = medida(interior_obtener_clave(q->interior));
            const Caja c = {q->x, q->y, q->x + m.ancho, q->y + m.alto};
            EXPECT_GE(c.x0, ux0 - 1e-6);
            EXPECT_GE(c.y0, uy0 - 1e-6);
            EXPECT_LE(c.x1, ux1 + 1e-6);
            EXPECT_LE(c.y1, uy1 + 1e-6);
            for (const Caja &o : cajas)
                EXPECT_TRUE(c.x1 <= o.x0 + 1e-6 || o.x1 <= c.x0 + 1e-6 || c.y1 <= o.y0 + 1e-6 || o.y1 <= c.y0 + 1e-6);
            cajas.push_back(c);
            EXPECT_EQ(cplano_dibujo(p, j)->plano, i);
        }
    }
};

TEST_F(Llenado, NombresDeLosTamanyosHechosAMedida)
{
    struct Caso {
        double ancho, alto;
        const char *nombre;
    } casos[] = {
        {84.5, 59.25, "84x59cm"},      {999, 120, "999x120cm"},     {1050, 84, "10.5x0.8m"},
        {1234.5, 250.2, "12.3x2.5m"},  {1234.5, 1234.5, "12.3x12m"}, {150000, 20000, "1.5x0.2Km"},
        {2000, 999, "20x9.99m"},
    };
    for (const Caso &c : casos) {
        const std::string n = planarray_nombre_formato_falso(c.ancho, c.alto);
        EXPECT_EQ(n, c.nombre) << c.ancho << " x " << c.alto;
        EXPECT_LE(n.size(), (size_t)FORMATO_MAX_NOMBRE);
    }
}

// Family 0: D0 10 x 8, D1 10 x 8 (A4 holds both beside its title block), D2
// 50 x 40 (A4 no, A1 yes), D3 5 x 4 (on the last open sheet: the A1), D4
// 200 x 100 (no real size); family 1, apart from 0: E0 5 x 4.
TEST_F(Llenado, CadaDibujoEnLaUltimaHojaAbiertaQueLoAdmite)
{
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 2, '0');
    matrsime_pon(m, 0, 1, FALSO);
    famplano_pon_dep(a->datos, m);
    planarray_formato_minimo(a, cajetin, formatos);
    ASSERT_EQ(a->formato_minimo, 2);

    familia_t *f0 = familia_crea(), *f1 = familia_crea();
    caj_copia(f0->caj, cajetin);
    caj_copia(f1->caj, cajetin);
    f0->dibujos = {dibujo("D0", 10, 8, 0, 0), dibujo("D1", 10, 8, 0, 1), dibujo("D2", 50, 40, 0, 2),
                   dibujo("D3", 5, 4, 0, 3), dibujo("D4", 200, 100, 0, 4)};
    f1->dibujos = {dibujo("E0", 5, 4, 1, 0)};
    std::vector<familia_t *> familias = {f0, f1};
    const planarray_llenado_t c = llenado();
    EXPECT_FALSE(planarray_reparte_familias(a, familias, c));
    EXPECT_EQ(repartidos, 6u);
    for (dibujos_t *d : f0->dibujos) EXPECT_EQ(d, nullptr);   // every one the sheets' now
    for (dibujos_t *d : f1->dibujos) EXPECT_EQ(d, nullptr);
    planarray_reduce_formatos(a, c);

    ASSERT_EQ(planarray_num_planos(a), 4u);
    EXPECT_EQ(claves(0), (std::vector<std::string>{"D0", "D1"}));
    EXPECT_EQ(claves(1), (std::vector<std::string>{"D2", "D3"}));
    EXPECT_EQ(claves(2), (std::vector<std::string>{"D4"}));
    EXPECT_EQ(claves(3), (std::vector<std::string>{"E0"}));
    EXPECT_EQ(a->planos[0]->formato_de_plano, 2);
    EXPECT_EQ(a->planos[1]->formato_de_plano, 1);   // 2,020 cm2 of drawings exceed A4's 426
    EXPECT_EQ(a->planos[3]->formato_de_plano, 2);
    // D4 side by side with the title block: W = 1.1 (200 + 18 + 2.5 + 0.5),
    // H = 1.1 (100 + 0.5 + 0.5)
    ASSERT_LT(a->planos[2]->formato_de_plano, 0);
    const formato_comp_t *fa = formarray_formato(falsos, (uint32_t)(-a->planos[2]->formato_de_plano - 1));
    EXPECT_STREQ(fa->nombre, "243x111cm");
    EXPECT_EQ(fa->ancho, (int32_t)(10 * 1.1 * 221));
    EXPECT_EQ(fa->alto, (int32_t)(10 * 1.1 * 101));
    for (uint32_t i = 0; i < 4; i++) comprueba_hoja(i);
    familia_destruye(&f0);
    familia_destruye(&f1);
}

// A sheet of A0 holding one 10 x 8 drawing moves to A4; with formato_minimo
// 0 nothing shrinks.  An empty sheet of a larger size goes to the smallest.
TEST_F(Llenado, UnaHojaSeReduceAlTamanyoMenorQueLaContiene)
{
    planarray_formato_minimo(a, cajetin, formatos);
    BOOL rehecha = FALSO;
    cplano_t *p = planarray_nuevo_plano(a, 0, cajetin, formatos, falsos, &contador, dir.c_str(), &rehecha);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(cplano_mete_dibujo(p, dibujo("D0", 10, 8, 0, 0), contornos, nullptr, formatos, falsos, &contador,
                                   dir.c_str()));
    ASSERT_NE(planarray_nuevo_plano(a, 1, cajetin, formatos, falsos, &contador, dir.c_str(), &rehecha), nullptr);
    const std::string viejo = a->planos[0]->historico->nom_fich_esp_libre;

    const planarray_llenado_t c = llenado();
    const int32_t minimo = a->formato_minimo;
    a->formato_minimo = 0;
    planarray_reduce_formatos(a, c);
    EXPECT_EQ(a->planos[0]->formato_de_plano, 0);
    a->formato_minimo = minimo;
    planarray_reduce_formatos(a, c);
    EXPECT_EQ(a->planos[0]->formato_de_plano, 2);
    EXPECT_EQ(a->planos[1]->formato_de_plano, 2);   // empty: the smallest
    EXPECT_EQ(claves(0), (std::vector<std::string>{"D0"}));
    EXPECT_FALSE(std::filesystem::exists(viejo));   // the old sheet's history went with it
    comprueba_hoja(0);
}

// A drawing whose outline is not in the contour file fits nowhere, not even
// a size made to measure: left out with one incident naming it; the others
// are placed.
TEST_F(Llenado, UnDibujoSinContornoSeDejaFueraYLosDemasSeComponen)
{
    planarray_formato_minimo(a, cajetin, formatos);
    familia_t *f = familia_crea();
    caj_copia(f->caj, cajetin);
    f->dibujos = {dibujo("D0", 10, 8, 0, 0), dibujo("ROTO.FPL", 10, 8, 0, 1, false), dibujo("D2", 10, 8, 0, 2)};
    std::vector<familia_t *> familias = {f};
    EXPECT_FALSE(planarray_reparte_familias(a, familias, llenado()));
    EXPECT_EQ(f->dibujos[0], nullptr);
    ASSERT_NE(f->dibujos[1], nullptr);   // still the family's
    EXPECT_EQ(f->dibujos[2], nullptr);
    EXPECT_EQ(aviso, "El dibujo ROTO.FPL no cabe en ninguna hoja; no se compone");
    ASSERT_EQ(planarray_num_planos(a), 1u);   // the sheet opened for it went again
    EXPECT_EQ(claves(0), (std::vector<std::string>{"D0", "D2"}));
    familia_destruye_dibujos(f);
    familia_destruye(&f);
}

// A drawing on a size made to measure whose plot file got smaller (its
// outline rewritten 10 x 8) moves to a real size; the false sizes stay.
TEST_F(Llenado, UnaHojaAMedidaVuelveAUnTamanyoRealCuandoSuDibujoEncoge)
{
    planarray_formato_minimo(a, cajetin, formatos);
    familia_t *f = familia_crea();
    caj_copia(f->caj, cajetin);
    f->dibujos = {dibujo("G", 200, 100, 0, 0)};
    std::vector<familia_t *> familias = {f};
    const planarray_llenado_t c = llenado();
    planarray_reparte_familias(a, familias, c);
    ASSERT_EQ(planarray_num_planos(a), 1u);
    ASSERT_LT(a->planos[0]->formato_de_plano, 0);
    planarray_ajusta_formatos_falsos(a, c);
    EXPECT_LT(a->planos[0]->formato_de_plano, 0);   // still too large

    guarda_contorno("G", 10, 8);
    medidas[0].second = {10, 8};
    planarray_ajusta_formatos_falsos(a, c);
    EXPECT_EQ(a->planos[0]->formato_de_plano, 2);   // the smallest real size that takes it
    EXPECT_EQ(claves(0), (std::vector<std::string>{"G"}));
    comprueba_hoja(0);
    familia_destruye(&f);
}

// A plot file redrawn larger is read again into its piece and the contour
// file (cm from the plot file's metres, moved to start at 0, 0, the move as
// the piece's offsets); a plot file that is not there and one the
// composition does not hold keep their outlines, each named once.
TEST_F(Llenado, LosContornosSeLeenDeNuevoDeSusFicherosDeDibujo)
{
    const std::string fpl = "/usr/VELK/PLANOS/D0.FPL";
    planarray_formato_minimo(a, cajetin, formatos);
    familia_t *f = familia_crea();
    caj_copia(f->caj, cajetin);
    f->dibujos = {dibujo(fpl, 10, 8, 0, 0), dibujo("/usr/VELK/PLANOS/D1.FPL", 10, 8, 0, 1)};
    std::vector<familia_t *> familias = {f};
    ASSERT_FALSE(planarray_reparte_familias(a, familias, llenado()));
    ASSERT_EQ(planarray_num_planos(a), 1u);

    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
    for (const std::string &r : {fpl, std::string("/usr/VELK/PLANOS/OTRO.FPL")}) {
        vplan_salida_t *s = vplan_crea_salida_fpl(r.c_str());
        ASSERT_NE(s, nullptr);
        vplan_define_capa(s, 1, "D", 1, 1, 0, 0);
        vplan_pon_capa(s, 1);
        vplan_rectangulo(s, 0.05, 0.02, 0.35, 0.14);   // 30 x 12 cm from (5, 2)
        vplan_cierra_salida(s);
    }
    std::string aviso2;
    EXPECT_EQ(planarray_relee_contornos(a, {fpl, "/usr/VELK/PLANOS/NOHAY.FPL", "/usr/VELK/PLANOS/OTRO.FPL"}, contornos,
                                        &aviso2),
              1u);
    EXPECT_EQ(aviso2, "El contorno de /usr/VELK/PLANOS/NOHAY.FPL no se puede leer; el dibujo queda como estaba\n"
                      "El contorno de /usr/VELK/PLANOS/OTRO.FPL no es de esta composicion; el dibujo queda como estaba");
    char *clave = idx_clave_rellena(contornos, fpl.c_str());
    array_t *p = nullptr;
    ASSERT_TRUE(polig_lee_idx(contornos, clave, &p, nullptr));
    mem_free(clave);
    double x0, y0, x1, y1;
    polig_limites(p, &x0, &y0, &x1, &y1);
    arr_Destruir(p);
    EXPECT_NEAR(x0, 0.0, 1e-6);
    EXPECT_NEAR(y0, 0.0, 1e-6);
    EXPECT_NEAR(x1, 30.0, 1e-3);
    EXPECT_NEAR(y1, 12.0, 1e-3);
    const polidibu_t *q = dibujos_poligono(cplano_dibujo(a->planos[0], 0), 0);
    EXPECT_NEAR(q->despx, -5.0, 1e-3);
    EXPECT_NEAR(q->despy, -2.0, 1e-3);
    familia_destruye(&f);
}

// Random lists of three families (0 and 2 going together), drawings of 2 to
// 70 by 2 to 50 cm, some beyond A0: every drawing placed exactly once,
// inside its sheet and over no other, the families that do not go together
// apart, each family's drawings in their order on every sheet.
TEST_F(Llenado, ListasAlAzarColocanCadaDibujoUnaVezSinSolapes)
{
    std::mt19937 azar(20270102);
    for (int caso = 0; caso < 12; caso++) {
        SCOPED_TRACE(caso);
        planarray_destruye(&a);
        a = planarray_crea();
        matrsime_t *m = matrsime_crea();
        matrsime_inicia(m, 3, '0');
        matrsime_pon(m, 0, 2, CIERTO);
        famplano_pon_dep(a->datos, m);
        planarray_formato_minimo(a, cajetin, formatos);
        std::vector<familia_t *> familias;
        uint32_t total = 0;
        for (uint32_t f = 0; f < 3; f++) {
            familia_t *x = familia_crea();
            caj_copia(x->caj, cajetin);
            const int n = 1 + (int)(azar() % 8);
            for (int i = 0; i < n; i++) {
                const double w = 2 + (double)(azar() % 69), h = 2 + (double)(azar() % 49);
                const std::string clave = "C" + std::to_string(caso) + "F" + std::to_string(f) + "D" + std::to_string(i);
                x->dibujos.push_back(dibujo(clave, w, h, f, (uint32_t)i));
                total++;
            }
            familias.push_back(x);
        }
        repartidos = 0;
        const planarray_llenado_t c = llenado();
        ASSERT_FALSE(planarray_reparte_familias(a, familias, c));
        planarray_reduce_formatos(a, c);
        EXPECT_EQ(repartidos, total);
        uint32_t colocados = 0;
        for (uint32_t i = 0; i < planarray_num_planos(a); i++) {
            comprueba_hoja(i);
            const cplano_t *p = a->planos[i];
            colocados += cplano_num_dibujos(p);
            std::vector<int> ultimo(3, -1);
            bool con1 = false, con02 = false;
            for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
                const dibujos_t *d = cplano_dibujo(p, j);
                EXPECT_GT((int)d->indice, ultimo[d->familia]);
                ultimo[d->familia] = (int)d->indice;
                (d->familia == 1 ? con1 : con02) = true;
            }
            EXPECT_FALSE(con1 && con02);
        }
        EXPECT_EQ(colocados, total);
        for (familia_t *&x : familias) {
            for (dibujos_t *d : x->dibujos) EXPECT_EQ(d, nullptr);
            familia_destruye(&x);
        }
        EXPECT_TRUE(aviso.empty()) << aviso;
    }
}

}   // namespace
