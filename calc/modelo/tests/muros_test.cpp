// Basement walls in the model: the total earth thrust of a wall against
// hand figures (trapezoidal and triangular laws, water, a second situation,
// the right face) both as the model sums it and as the element's own load
// rows add it up over the triangles' nodes; the mesh numbering, supports
// and weight; the refusals; and the wall model file's bytes against an
// encoding written here by hand, read back by its reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cargas.h"
#include "elemento.h"
#include "frtrian6.h"
#include "grabamod.h"
#include "grabamur.h"
#include "calcobra.h"
#include "modelo.h"
#include "murofrnt.h"
#include "panelsst.h"
#include "panyo.h"
#include "prueba_modelo.h"
#include "prueba_muro_sotano.h"
#include "prueba_murofrnt.h"
#include "prueba_obra.h"
#include "prueba_casa_nudos.h"
#include "prueba_entrega_prulos.h"
#include "prulos.h"
#include "velkstr.h"

namespace {

// A wall 5 m long along X on the foundation and two storeys of 3 m, the
// load cases of the model tests (1 dead, front 0; 2 live, front 1).
class Muros : public PruebaModelo {
protected:
    void SetUp() override
    {
        PruebaModelo::SetUp();
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
        grupos({1, 1});
        nombra();
        obra()->cotaCim = 0.0;
        muro_ = prueba_muro_sotano(obra(), punto_t{0, 0}, punto_t{5, 0}, 2, 0.20, 0.10);
        hipotesis();
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
    }
    void TearDown() override
    {
        elemento_registra_sismo(NULL, NULL);
        PruebaModelo::TearDown();
    }

public:
    // a job with walls is a named one (its freer frees the walls)
    void nombra(const char *nombre = "\\OBRAS\\MURO.Q8E")
    {
        if (obra()->nombre != nullptr) cad_libera(obra()->nombre);
        obra()->nombre = cad_duplica(nombre);
        if (obra()->titulo_1 == nullptr) obra()->titulo_1 = cad_duplica("MURO");
    }
    muro_t *muro_ = nullptr;
    std::vector<planta_uni_t *> grupos_;
    modelo_t *genera()
    {
        std::string e;
        modelo_t *m = mod_genera(obra(), grupos_.data(), &e);
        EXPECT_EQ(e, "");
        return m;
    }
};

// The resultant of a hypothesis' loads on the walls as the element puts
// them on its nodes: every triangle's load row, ux and uy of its six nodes.
void empuje_en_nudos(const modelo_t *m, uint16_t hip, double *fx, double *fy)
{
    *fx = *fy = 0.0;
    for (size_t j = 0; j < m->muros.size(); j++) {
        const mod_muro_t &e = m->muros[j];
        for (const mod_carga_t &c : m->cargas) {
            if (c.destino != MOD_EN_MURO || c.elemento != j || c.hip != hip || c.codigo != MOD_CARGA_TRIANG_PRESION) continue;
            for (uint32_t t = 0; t < mod_muro_num_triangulos(&e); t++) {
                unsigned ix[6], iy[6];
                mod_malla_triangulo(e.nx, t, ix, iy);
                triang6_t r{};
                for (int k = 0; k < 6; k++) {
                    mod_muro_punto(&e, ix[k], iy[k], &r.nudo[k].x, &r.nudo[k].y, &r.nudo[k].z);
                    r.nudo[k].dx = e.dx, r.nudo[k].dy = e.dy;
                }
                r.t1 = r.t2 = r.t3 = e.espesorIzq + e.espesorDer;
                r.E = e.E, r.nu = e.nu, r.peso_especifico = e.PE;
                fr_carga_t f{};
                f.codigo = MOD_CARGA_TRIANG_PRESION;
                f.num_valores = 3;
                mod_muro_presiones_triangulo(&e, (uint32_t)c.v[0], t, f.valores);
                double fila[36] = {}, vertical[6];
                frtri6_carga(&r, &f, fila, vertical);
                for (int k = 0; k < 6; k++) *fx += fila[6 * k], *fy += fila[6 * k + 1];
            }
        }
    }
}

}   // namespace

// At-rest pressure (1 - sin 30) 2.0 t/m3 (F - z) of a drained fill: up to
// 4.5 m the law is 4.5 - z, a trapezoid 4.5 to 1.5 on the first storey
// (45 t over the 5 m) and a triangle 1.5 to 0 up to the fill's top on the
// second (5.625 t).  With water up to 2 m (submerged weight 1) the law is
// 2.5 + 1.5 (2 - z) below it: 50 t on the first storey.  A fill on the
// right face pushes the other way; a second situation adds its increment
// in its own load case.
TEST_F(Muros, ElEmpujeTotalDelMuroEsElDeLaLeyCalculadaAMano)
{
    struct caso_t {
        const char *que;
        double freatico;       // NAN: none
        bool derecha;
        double segunda;        // fill top of a second situation in case 1 (NAN: one situation)
        double T0, T1;         // thrust in front hypotheses 0 and 1 (t), from left to right
    };
    const double NADA = NAN;
    const caso_t casos[] = {
        {"relleno", NADA, false, NADA, 0.0, 45.0 + 5.625},
        {"relleno con agua", 2.0, false, NADA, 0.0, 50.0 + 5.625},
        {"relleno a la derecha", NADA, true, NADA, 0.0, -(45.0 + 5.625)},
        // the second situation's fill reaches 6 m: 0.5 2 6^2 / 2 5 = 90 t,
        // its increment over the first in the dead-load case
        {"dos situaciones", NADA, false, 6.0, 90.0 - 50.625, 50.625},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        const uint32_t i = prueba_empuje_relleno(obra(), 1, 4.5, 2.0, 30.0, c.freatico);
        empuje_terreno_t *em = (empuje_terreno_t *)arr_GetPuntero(obra()->empujes_terreno, i);
        if (!std::isnan(c.segunda)) {
            empter_pon_num_situaciones(em, CIERTO, (uint16_t)obra()->asigCCE->numCCE);
            prueba_relleno(em->situacion2, 0, c.segunda, 2.0, 30.0);
        }
        if (c.derecha) empmu_pon_indices(muro_->empujes, EMPMU_NINGUNO, i);
        else empmu_pon_indices(muro_->empujes, i, EMPMU_NINGUNO);
        modelo_t *m = genera();
        ASSERT_NE(m, nullptr);
        const double T[2] = {c.T0, c.T1};
        for (uint16_t h = 0; h < 2; h++) {
            // the wall runs along +X: from its left face to its right is -Y
            const mod_suma_t s = mod_suma_cargas(m, h);
            EXPECT_NEAR(s.fx, 0.0, 1e-9) << h;
            EXPECT_NEAR(s.fy, -T[h], 1e-9) << h;
            double fx, fy;
            empuje_en_nudos(m, h, &fx, &fy);
            EXPECT_NEAR(fx, 0.0, 1e-9) << h;
            EXPECT_NEAR(fy, -T[h], 1e-9) << h;
        }
        mod_libera(m);
    }
}

TEST_F(Muros, LaMallaCompartePlantasApoyaEnLaCimentacionYPesaLoQueElMuro)
{
    prueba_empuje_relleno(obra(), 1, 4.5, 2.0, 30.0);
    empmu_pon_indices(muro_->empujes, 0, EMPMU_NINGUNO);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->muros.size(), 2u);
    const mod_muro_t &a = m->muros[0], &b = m->muros[1];
    // 1 m columns; the first storey in 1 m rows, the second cut at the
    // fill's top (1.5 + 1.5 m: two rows of 0.75 each side)
    EXPECT_EQ(a.nx, 5);
    EXPECT_EQ(a.ny, 3);
    EXPECT_EQ(b.ny, 4);
    EXPECT_DOUBLE_EQ(b.z[4], 4.5);
    // the mid-plane 0.05 m to the left (+Y) of the axis, 0.30 thick
    EXPECT_NEAR(a.dx, 0.0, 1e-12);
    EXPECT_NEAR(a.dy, 0.05, 1e-12);
    // one row of nodes at the floor between, with the floor's part as triple
    const unsigned P = 11;
    for (unsigned ix = 0; ix < P; ix++) {
        uint32_t n1, t1, n2, t2;
        mod_muro_numeros(&a, ix, 6, &n1, &t1);
        mod_muro_numeros(&b, ix, 0, &n2, &t2);
        EXPECT_EQ(n1, n2) << ix;
        EXPECT_EQ(t1, m->partesNivel[1]);
        EXPECT_EQ(t2, m->partesNivel[1]);
    }
    // every inner point has a node and a triple of its own
    std::set<uint32_t> propios;
    for (const mod_muro_t *e : {&a, &b})
        for (unsigned iy = 1; iy < 2u * e->ny; iy++)
            for (unsigned ix = 0; ix < P; ix++) {
                uint32_t n, t;
                mod_muro_numeros(e, ix, iy, &n, &t);
                EXPECT_EQ(m->numeros[n - 1].clase, MOD_NUDO_MURO);
                EXPECT_EQ(m->numeros[t - 1].clase, MOD_TERNA_MURO);
                EXPECT_TRUE(propios.insert(n).second && propios.insert(t).second);
            }
    EXPECT_EQ(m->numeros.size(), 3u + 3u * P + propios.size());
    // the foot row's w, rx, ry and the foundation part fixed
    std::vector<uint32_t> fijos;
    for (uint32_t n = 1; n <= 1 + P; n++)
        for (unsigned k = 1; k <= 3; k++) fijos.push_back(3 * (n - 1) + k);
    EXPECT_EQ(m->gdlFijos, fijos);
    // self weight: t L H gamma, half of each storey at each of its levels
    EXPECT_NEAR(mod_suma_cargas(m, 0).fz, -0.30 * 5.0 * 6.0 * 2.5, 1e-9);
    EXPECT_NEAR(mod_peso_nivel(m, 1), 0.30 * 5.0 * 3.0 * 2.5, 1e-9);
    // cells within the slenderness the mesh keeps
    for (const mod_muro_t *e : {&a, &b})
        for (unsigned iy = 0; iy + 2 < e->z.size(); iy += 2)
            for (unsigned ix = 0; ix + 2 < e->s.size(); ix += 2) {
                const double w = e->s[ix + 2] - e->s[ix], h = e->z[iy + 2] - e->z[iy];
                EXPECT_LE(std::fmax(w / h, h / w), MOD_ESBELTEZ_CELDA + 1e-9);
            }
    mod_libera(m);
}

TEST_F(Muros, LasNegativasNombranElMuro)
{
    struct caso_t {
        const char *que;
        void (*estropea)(obra_t *, muro_t *);
        const char *texto;
    };
    const caso_t casos[] = {
        {"sin espesor", [](obra_t *, muro_t *mu) { mu->datosPlantas[1].anchoIzq = mu->datosPlantas[1].anchoDer = 0; },
         "no tiene altura o espesor en la planta 2."},
        {"sin longitud", [](obra_t *, muro_t *mu) { mu->ext = mu->org; }, "no tiene longitud."},
        {"empuje en un caso que no existe",
         [](obra_t *o, muro_t *mu) {
             empmu_pon_indices(mu->empujes, prueba_empuje_relleno(o, 5, 4.5, 2.0, 30.0), EMPMU_NINGUNO);
         },
         "en la planta 1 actúa en un caso de carga 6 no válido."},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        c.estropea(obra(), muro_);
        std::string e;
        EXPECT_EQ(mod_genera(obra(), grupos_.data(), &e), nullptr);
        EXPECT_NE(e.find(std::string("muro ") + muro_->referencia + " "), std::string::npos) << e;
        EXPECT_NE(e.find(c.texto), std::string::npos) << e;
        if (std::string(c.que) == "sin longitud") muro_->ext = punto_t{5, 0};
    }
}

// A wall on the second storey only (from the first floor up) stands on
// what is under its foot row there: with nothing it is refused by its
// reference and place; on a beam between two columns the beam is cut at
// every node of the foot row between the columns' faces, and the foot row
// is not fixed; on a shorter wall of the first storey below it every node
// of its foot row is a node of that wall's top row.
TEST_F(Muros, UnMuroQueNoNaceEnLaCimentacionApoyaEnLoQueTieneDebajo)
{
    struct caso_t {
        const char *que;
        double y, x1, x2;
        bool viga;
        bool acepta;
    };
    const caso_t casos[] = {
        {"sin nada debajo", 4.0, 0.0, 5.0, false, false},
        {"sobre una viga", 4.0, 0.0, 5.0, true, true},
        {"sobre otro muro", 4.0, 1.0, 4.0, false, true},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        const bool sobreMuro = !c.viga && c.acepta;
        if (sobreMuro) prueba_muro_sotano(obra(), punto_t{0.0, 4.0}, punto_t{5.0, 4.0}, 1);
        muro_t *mu = mur_crea_defecto(1, 2, obra());
        mu->id = mur_id_libre(obra()->muros);
        mur_puntos_orientados(punto_t{c.x1, c.y}, punto_t{c.x2, c.y}, mu);
        arr_AnyadirPuntero(obra()->muros, mu);
        if (c.viga) {
            const uint16_t a = columna(0.0, 4.0, 2), b = columna(5.0, 4.0, 2);
            hipotesis();
            grupos_[1] = planta_de_grupo(1);
            viga(seccion(VPLANA, 0.30, 0.50), {en_planta(a, 0.0, 4.0), en_planta(b, 5.0, 4.0)});
        }
        std::string e;
        modelo_t *m = mod_genera(obra(), grupos_.data(), &e);
        if (!c.acepta) {
            EXPECT_EQ(m, nullptr);
            EXPECT_NE(e.find(std::string("El muro ") + mu->referencia +
                             " en (0.000, 4.000) no apoya en la cimentación ni en vigas."),
                      std::string::npos)
                << e;
            mod_libera(m);
            continue;
        }
        ASSERT_NE(m, nullptr) << e;
        ASSERT_EQ(m->muros.size(), sobreMuro ? 4u : 3u);
        const mod_muro_t &arriba = m->muros.back(), &debajo = m->muros[2];
        EXPECT_EQ(arriba.planta, 2u);
        const unsigned P = 2u * arriba.nx + 1u;
        std::set<uint32_t> pie;
        for (unsigned ix = 0; ix < P; ix++) {
            uint32_t n, t;
            mod_muro_numeros(&arriba, ix, 0, &n, &t);
            EXPECT_EQ(t, m->partesNivel[1]);
            pie.insert(n);
            for (unsigned k = 1; k <= 3; k++)
                EXPECT_FALSE(std::binary_search(m->gdlFijos.begin(), m->gdlFijos.end(), mod_gdl(n, k))) << ix;
        }
        if (c.viga) {
            // face to face, every piece from one foot node to the next
            double largo = 0.0;
            size_t piezas = 0;
            for (const mod_barra_t &b : m->barras) {
                if (b.nivel != 1) continue;
                EXPECT_TRUE(pie.count(b.nudoOrg) && pie.count(b.nudoExt));
                largo += std::hypot(b.xext + b.dxext - b.xorg - b.dxorg, b.yext + b.dyext - b.yorg - b.dyorg);
                piezas++;
            }
            EXPECT_EQ(piezas, P - 1u);
            EXPECT_NEAR(largo, 5.0 - 0.30, 1e-9);
        } else {
            std::set<uint32_t> cima;
            for (unsigned ix = 0; ix <= 2u * debajo.nx; ix++) {
                uint32_t n, t;
                mod_muro_numeros(&debajo, ix, 2u * debajo.ny, &n, &t);
                cima.insert(n);
            }
            for (uint32_t n : pie) EXPECT_TRUE(cima.count(n)) << n;
        }
        // the wall model of the job read back whole by its reader, and checked
        std::string errores;
        ASSERT_TRUE(mod_graba_mur(m, obra(), "\\usr\\VELK\\PRUEBA.MUR", &errores)) << errores;
        lista_murofrnt *l = murofrnt_lee("\\usr\\VELK\\PRUEBA.MUR");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(murofrnt_num_contenedores(l), sobreMuro ? 3u : 2u);
        EXPECT_TRUE(murofrnt_comprueba(l));
        murofrnt_libera(l);
        mod_libera(m);
    }
}

// The wall model of a 1 m wall on one storey of 1 m (one cell, two
// triangles) against its bytes laid out here: level 0 holds part 1 and
// the foot row 2, 3, 4; level 1 part 5, the middle row's nodes and triples
// (6, 7), (8, 9), (10, 11), then the top row 12, 13, 14.  No column or
// beam comes first, so the triangles' forces start at 0 and 24.
TEST_F(Muros, ElFicheroDeMurosDeUnaCeldaTieneSusBytesYLoLeeSuLector)
{
    TearDown();
    PruebaModelo::SetUp();
    elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    grupos({1});
    nombra("prueba");
    obra()->cotaCim = 0.0;
    obra()->planta[0].altura = 1.0;
    muro_ = prueba_muro_sotano(obra(), punto_t{0, 0}, punto_t{1, 0}, 1, 0.15, 0.15);
    hipotesis();
    obra()->asigCCE->numCCE = 1;   // one dead-load case, front 0
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->muros.size(), 1u);
    ASSERT_EQ(m->numeros.size(), 14u);

    using namespace prueba_mur;
    auto v = [](double x, double z, uint32_t nudo, uint32_t terna) {
        vertice r;
        r.x = x, r.z = z;
        const int32_t g[6] = {(int32_t)(3 * terna - 2), (int32_t)(3 * terna - 1), (int32_t)(3 * nudo - 2),
                              (int32_t)(3 * nudo - 1), (int32_t)(3 * nudo),     (int32_t)(3 * terna)};
        for (int k = 0; k < 6; k++) r.gdl[k] = g[k];
        return r;
    };
    const vertice BL = v(0, 0, 2, 1), BR = v(1, 0, 4, 1), TL = v(0, 1, 12, 5), TR = v(1, 1, 14, 5);
    modelo esperado;
    esperado.norma = (uint16_t)obra()->normaHorm;
    const opcMurFab_t *of = obra()->datosRes.opcMurFab;
    if (of != nullptr) {
        esperado.fabrica[0] = of->modulo_elasticidad, esperado.fabrica[1] = of->coef_poisson;
        esperado.fabrica[2] = of->peso_especifico, esperado.fabrica[3] = of->tension_calculo;
    }
    esperado.numvar = 42;
    prueba_mur::contenedor k;
    k.id = muro_->id;
    k.nombre = muro_->referencia;
    k.contornos2d = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    k.contornos3d = {{0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1}};
    muro pieza;
    pieza.planta = 1;
    pieza.izq = pieza.der = 0.15;
    pieza.hormigon = obra()->planta[0].horm_adicional.indice;
    pieza.contornos = {contorno{{BL, BR, TR, TL}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}}};
    // an even cell: (BL, BR, TL) and (TR, TL, BR), mid-side points after
    prueba_mur::triangulo t0, t1;
    t0.v[0] = BL, t0.v[1] = BR, t0.v[2] = TL;
    const double p0[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}};
    t1.v[0] = TR, t1.v[1] = TL, t1.v[2] = BR;
    const double p1[6][2] = {{1, 1}, {0, 1}, {1, 0}, {0.5, 1}, {0.5, 0.5}, {1, 0.5}};
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 2; j++) t0.p[i][j] = p0[i][j], t1.p[i][j] = p1[i][j];
    t1.pos = 24;
    pieza.triangulos = {t0, t1};
    k.muros = {pieza};
    esperado.contenedores = {k};
    const std::string bytes = mur(esperado);
    // the pressure list of the fixture is empty, its one case of type -1
    // with front 0, as the encoding writes them

    const std::string ruta = unidad.en("usr/VELK/PRUEBA.MUR").string();
    std::string errores;
    ASSERT_TRUE(mod_graba_mur(m, obra(), "\\usr\\VELK\\PRUEBA.MUR", &errores)) << errores;
    EXPECT_EQ(UnidadPrueba::lee(ruta), bytes);
    lista_murofrnt *l = murofrnt_lee("\\usr\\VELK\\PRUEBA.MUR");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(murofrnt_num_contenedores(l), 1u);
    EXPECT_EQ(l->numvar, 42u);
    murofrnt_libera(l);
    mod_libera(m);
}

// The walls' triangles in the element file after the beams, each read back
// by the element index with the place of its nodes, thickness and weight.
TEST_F(Muros, LosTriangulosDelMuroSeLeenDelFicheroDeElementos)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    std::string errores;
    ASSERT_TRUE(mod_graba(m, NULL, &errores)) << errores;
    front_t f{};
    fr_lee_front(&f, CIERTO, mod_lee_sismo);
    const uint32_t n = mod_muro_num_triangulos(&m->muros[0]) + mod_muro_num_triangulos(&m->muros[1]);
    EXPECT_EQ(f.NumElem, n);
    EXPECT_EQ(f.NumEsfuerzos, 24u * n);
    EXPECT_EQ(f.MaxNevab, 36);
    fr_libera_front(&f, mod_destruye_sismo);
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/ELEMENTO.PRV")));
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/PARAMETR.FRT"), UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/PARAMETR.PRV")));
    ASSERT_EQ(elemento_abre_ficheros(), n);
    double peso = 0;
    for (uint32_t i = 0; i < n; i++) {
        elemento_t el{};
        ASSERT_TRUE(elemento_lee(i, &el)) << i;
        ASSERT_EQ(el.tipo, (uint32_t)FR_TRIANG6);
        const triang6_t *t = (const triang6_t *)el.datos;
        EXPECT_NEAR(t->nudo[0].dy, 0.05, 1e-12);
        const double a = std::fabs((t->nudo[1].x - t->nudo[0].x) * (t->nudo[2].z - t->nudo[0].z) -
                                   (t->nudo[2].x - t->nudo[0].x) * (t->nudo[1].z - t->nudo[0].z)) / 2;
        peso += a * t->t1 * t->peso_especifico;
        elemento_libera(&el);
    }
    elemento_cierra_ficheros();
    EXPECT_NEAR(peso, 0.30 * 5.0 * 6.0 * 2.5, 1e-9);
    mod_libera(m);
}

// A beam from a column to the middle of the wall, on the first floor: the
// wall's columns are cut at the beam's end, so the bar ends on the wall's
// floor row at that very point; the floor part's in-plane ties are the
// wall's top row's.
TEST_F(Muros, UnaVigaQueAcabaEnElMuroAcabaEnUnNudoDeSuFila)
{
    const uint16_t c = columna(2.3, 4.0, 2);
    grupos_[1] = planta_de_grupo(1);
    viga(seccion(VPLANA, 0.30, 0.50), {en_planta(c, 2.3, 4.0), apoyo(APO_NADA, 2.3, 0.0)});
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    const mod_muro_t &a = m->muros[0];
    unsigned ix = 0;
    while (ix < a.s.size() && std::fabs(a.s[ix] - 2.3) > 1e-9) ix++;
    ASSERT_LT(ix, a.s.size());
    EXPECT_EQ(ix % 2, 0u);   // a cell boundary, not a mid-side point
    uint32_t nudo, terna;
    mod_muro_numeros(&a, ix, 2u * a.ny, &nudo, &terna);
    ASSERT_EQ(m->barras.size(), 1u);
    const mod_barra_t &b = m->barras[0];
    EXPECT_EQ(b.nudoExt, nudo);
    EXPECT_NEAR(b.dxext, 0.0, 1e-12);
    EXPECT_NEAR(b.dyext, 0.0, 1e-12);
    EXPECT_EQ(b.parte, terna);
    // the cut is on the second storey too, so the rows still meet
    EXPECT_DOUBLE_EQ(m->muros[1].s[ix], 2.3);
    mod_libera(m);
}

// A masonry wall takes the job's masonry options: their modulus, Poisson's
// ratio and unit weight, in its triangles and its weight.
TEST_F(Muros, UnMuroDeFabricaTomaLasOpcionesDeFabricaDeLaObra)
{
    mur_asigna_tipo(obra(), muro_, MURO_FABRICA);
    ASSERT_NE(obra()->datosRes.opcMurFab, nullptr);
    opcMurFab_t *f = obra()->datosRes.opcMurFab;
    f->modulo_elasticidad = 120000.0, f->coef_poisson = 0.25, f->peso_especifico = 1.8;
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    double t = 0.0;
    for (uint16_t k = 0; k < muro_->numPlantas; k++)
        t += muro_->datosPlantas[k].anchoIzq + muro_->datosPlantas[k].anchoDer;
    for (const mod_muro_t &e : m->muros) {
        EXPECT_EQ(e.tipo, MURO_FABRICA);
        EXPECT_DOUBLE_EQ(e.E, 120000.0);
        EXPECT_DOUBLE_EQ(e.nu, 0.25);
        EXPECT_DOUBLE_EQ(e.PE, 1.8);
    }
    EXPECT_NEAR(mod_suma_cargas(m, 0).fz, -1.8 * t * 5.0 * 3.0, 1e-9);
    mod_libera(m);
}

// Two walls meeting at a corner share its points over the whole height,
// not only at the floors: the corner is monolithic.
TEST_F(Muros, DosMurosEnEsquinaCompartenLosPuntosDeLaEsquina)
{
    prueba_muro_sotano(obra(), punto_t{5, 0}, punto_t{5, 4}, 2, 0.15, 0.15);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->muros.size(), 4u);
    for (int k = 0; k < 2; k++) {
        const mod_muro_t &a = m->muros[(size_t)k], &b = m->muros[(size_t)k + 2];
        ASSERT_EQ(a.z, b.z);
        for (unsigned iy = 0; iy < a.z.size(); iy++) {
            uint32_t na, ta, nb, tb;
            mod_muro_numeros(&a, 2u * a.nx, iy, &na, &ta);   // the first wall's end
            mod_muro_numeros(&b, 0, iy, &nb, &tb);           // the second's start
            EXPECT_EQ(na, nb) << k << " " << iy;
            EXPECT_EQ(ta, tb) << k << " " << iy;
        }
    }
    mod_libera(m);
}

// A line load of 2 t/m from x = 1 to 4 and a point load of 3 t at x = 2.3
// along the wall's own beam on the first floor (its floor row there, no
// bar of the floor): onto connection bars between the row's nodes, which
// weigh nothing and have no force points, so the hypothesis sums the 6 t
// and the 3 t beside the wall's 22.5 t and the walls' forces still follow
// the columns'.
TEST_F(Muros, LasCargasSobreLaVigaDelMuroVanASuFila)
{
    grupos_[1] = planta_de_grupo(1);
    l_insertar_cola(carl_crea(p_crea(1, 0), p_crea(4, 0), 2.0, 1), grupos_[1]->cargasl);
    l_insertar_cola(car_crea(p_crea(2.3, 0), 3.0, 1), grupos_[1]->cargasp);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    const mod_muro_t &a = m->muros[0];
    std::set<uint32_t> fila;
    for (unsigned ix = 0; ix <= 2u * a.nx; ix++) {
        uint32_t n, t;
        mod_muro_numeros(&a, ix, 2u * a.ny, &n, &t);
        fila.insert(n);
    }
    ASSERT_FALSE(m->barras.empty());
    double largo = 0.0;
    for (const mod_barra_t &b : m->barras) {
        EXPECT_TRUE(b.ficticia);
        EXPECT_TRUE(fila.count(b.nudoOrg) && fila.count(b.nudoExt));
        EXPECT_DOUBLE_EQ(b.EmpOrg, 0.0);
        EXPECT_DOUBLE_EQ(b.EmpExt, 0.0);
        largo += std::hypot(b.xext - b.xorg, b.yext - b.yorg);
    }
    EXPECT_NEAR(largo, 3.0, 1e-9);   // the row's pieces under the load, the point load's among them
    EXPECT_NEAR(mod_suma_cargas(m, 0).fz, -(22.5 + 6.0 + 3.0), 1e-9);
    EXPECT_NEAR(mod_peso_nivel(m, 1), 0.30 * 5.0 * 3.0 * 2.5 + 6.0 + 3.0, 1e-9);
    EXPECT_EQ(mod_primer_esfuerzo_muros(m), 0);
    mod_libera(m);
}

// A shear wall 3 m long on a third storey, standing on the fixture's wall
// (0.30 thick, 5 m): the wall below cuts its grid at every point of the
// panel's foot row, so the panel bears on it node for node, and its foot
// row is not fixed.
TEST_F(Muros, UnaPantallaSobreUnMuroApoyaEnSuFilaDeArriba)
{
    grupos({1});
    prueba_pantalla_recta(obra(), "P1", 1.0, 4.0, 0.0, 2, 3);
    hipotesis();
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->paneles.size(), 1u);
    const mod_panel_t &p = m->paneles[0];
    const mod_muro_t &a = m->muros[1];
    ASSERT_EQ(a.planta, 2u);
    std::set<uint32_t> cima;
    for (unsigned ix = 0; ix <= 2u * a.nx; ix++) {
        uint32_t n, t;
        mod_muro_numeros(&a, ix, 2u * a.ny, &n, &t);
        cima.insert(n);
    }
    ASSERT_EQ(p.nudosInf.size(), 2u * p.nx + 1u);
    for (uint32_t n : p.nudosInf) {
        EXPECT_TRUE(cima.count(n)) << n;
        EXPECT_FALSE(std::binary_search(m->gdlFijos.begin(), m->gdlFijos.end(), mod_gdl(n, 1))) << n;
    }
    mod_libera(m);
}

// A basement wall on the second storey standing on a shear wall 3 m long
// of the first: it cuts its grid at every point of the panel's top row, so
// it bears on the panel node for node.
TEST_F(Muros, UnMuroSobreUnaPantallaApoyaEnSuFilaDeArriba)
{
    TearDown();
    PruebaModelo::SetUp();
    elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    grupos({1, 1});
    nombra();
    obra()->cotaCim = 0.0;
    prueba_pantalla_recta(obra(), "P1", 1.0, 4.0, 0.0, 0, 1);
    muro_t *mu = mur_crea_defecto(1, 2, obra());
    mu->id = mur_id_libre(obra()->muros);
    mur_puntos_orientados(punto_t{0, 0}, punto_t{5, 0}, mu);
    arr_AnyadirPuntero(obra()->muros, mu);
    hipotesis();
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->paneles.size(), 1u);
    ASSERT_EQ(m->muros.size(), 1u);
    const mod_muro_t &a = m->muros[0];
    std::set<uint32_t> pie;
    for (unsigned ix = 0; ix <= 2u * a.nx; ix++) {
        uint32_t n, t;
        mod_muro_numeros(&a, ix, 0, &n, &t);
        pie.insert(n);
    }
    for (uint32_t n : m->paneles[0].nudosSup) EXPECT_TRUE(pie.count(n)) << n;
    mod_libera(m);
}

// A solid slab of 5 x 4 m whose edge y = 0 rests on the wall's axis, on a
// mesh of 0.5 m cells with its lines 1/6 m apart: the edge crosses the
// lines x = 0, 1/6, ..., 5, 31 node lines.  The wall's columns are cut at
// each of them (30 cells of 1/6 m), so every one of those lines names a
// node of the wall's top row on the first storey at its own point, each a
// different one (the slab rested on nothing there before: its own nodes).
// The slab's sides x = 0 and x = 5 cross the line y = 1/6 over the wall's
// 0.20 m left width: they share the wall's end nodes, 1/6 m off.  The wall
// file of the finer grid still reads back whole and checked.
TEST_F(Muros, UnaLosaSobreElMuroTieneLosNudosDeSuFila)
{
    losa_maciza(grupos_[1] = planta_de_grupo(1), 5, 4);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    const mod_muro_t &e = m->muros[0];
    EXPECT_EQ(e.nx, 30u);
    for (unsigned ix = 0; ix <= 60; ix += 2) EXPECT_NEAR(e.s[ix], ix / 12.0, 1e-9) << ix;
    std::set<uint32_t> fila;
    for (unsigned ix = 0; ix <= 2u * e.nx; ix++) {
        uint32_t n, t;
        mod_muro_numeros(&e, ix, 2u * e.ny, &n, &t);
        fila.insert(n);
    }
    prl_fichero_t f;
    ASSERT_EQ(prueba_entrega_losas(m, obra(), grupos_.data(), unidad, &f), "");
    ASSERT_EQ(f.grupos.size(), 3u);
    ASSERT_EQ(f.grupos[1].mallas.size(), 1u);
    const prl_malla_t &ma = f.grupos[1].mallas[0];
    const lc_losa_prulos_t &l = ma.losas.at(0);
    EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
    std::set<unsigned long> enBorde;
    size_t extremos = 0;
    for (const lc_nudo_prulos_t &n : l.nudos) {
        if (std::fabs(n.y) < 1e-6) {
            EXPECT_EQ(fila.count((uint32_t)n.nudo), 1u) << n.x;
            // at the crossing itself, rounded to four decimals as the floor model rounds
            EXPECT_NEAR(n.xNudo, n.x, 1e-4);
            EXPECT_NEAR(n.yNudo, 0.0, 1e-12);
            EXPECT_TRUE(enBorde.insert(n.nudo).second) << n.x;
        } else if (std::fabs(n.y - 1.0 / 6.0) < 1e-6 && (std::fabs(n.x) < 1e-6 || std::fabs(n.x - 5) < 1e-6)) {
            extremos++;
            EXPECT_EQ(fila.count((uint32_t)n.nudo), 1u) << n.x;
            EXPECT_NEAR(n.xNudo, n.x, 1e-12);
            EXPECT_NEAR(n.yNudo, 0.0, 1e-12);
        } else
            EXPECT_EQ(n.nudo, 0) << n.x << " " << n.y;   // a free edge
    }
    EXPECT_EQ(enBorde.size(), 31u);
    EXPECT_EQ(extremos, 2u);
    std::string er;
    ASSERT_TRUE(mod_graba_mur(m, obra(), "\\usr\\VELK\\PRUEBA.MUR", &er)) << er;
    lista_murofrnt *lm = murofrnt_lee("\\usr\\VELK\\PRUEBA.MUR");
    ASSERT_NE(lm, nullptr);
    EXPECT_EQ(murofrnt_num_contenedores(lm), 1u);   // the one wall
    EXPECT_TRUE(murofrnt_comprueba(lm));
    murofrnt_libera(lm);
    mod_libera(m);
}

// The wall's support kind at a floor (how its own beam meets it) is the
// floor model's, for its flange rule: the calculation takes every kind as
// a floor bearing on its wall, so two kinds give the same model, node for
// node and load for load.
TEST_F(Muros, ElTipoDeApoyoEnElMuroNoCambiaElModelo)
{
    std::vector<std::string> listados;
    for (tipoApoyoEnMuro_t tipo : {MURO_APOYADO, MURO_APOYO_1}) {
        SCOPED_TRACE((int)tipo);
        TearDown();
        SetUp();
        grupos_[1] = planta_de_grupo(1);
        datosSeccionViga s = seccion(VMURO_OBRA, 0.30);
        s.datos = (datosMuro *)mem_calloc(1, sizeof(datosMuro));
        s.datos->idMuro = muro_->id;
        s.datos->tipoApoyoEnMuroIzq = s.datos->tipoApoyoEnMuroDer = tipo;
        s.datos->anchoIzq = s.datos->anchoDer = 0.15;
        viga(s, {apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 5, 0)});
        l_insertar_cola(carl_crea(p_crea(1, 0), p_crea(4, 0), 2.0, 1), grupos_[1]->cargasl);
        modelo_t *m = genera();
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(mod_suma_cargas(m, 0).fz, -(22.5 + 6.0), 1e-9);
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        EXPECT_TRUE(mod_listado(m, f));
        fclose(f);
        listados.emplace_back(buf, len);
        free(buf);
        mod_libera(m);
    }
    EXPECT_EQ(listados[0], listados[1]);
}

// The per-level summary of a job with a wall counts each storey's weight
// at the storey's top (it read a floor part's number from the wall's index
// before, past the end of the numbers for the first storey).
TEST_F(Muros, ElResumenPorNivelesCuentaLasCargasDelMuroEnSuPlanta)
{
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_TRUE(mod_resumen_niveles(m, 0, 2, f));
    fclose(f);
    const std::string s(buf, len);
    free(buf);
    for (const char *nivel : {"NIVEL 0: ", "NIVEL 1: ", "NIVEL 2: "}) {
        SCOPED_TRACE(nivel);
        const size_t i = s.find(nivel);
        ASSERT_NE(i, std::string::npos) << s;
        const std::string linea = s.substr(i, s.find("\r\n", i) - i);
        EXPECT_NE(linea.find(std::string(nivel) == "NIVEL 0: " ? ", 0 cargas" : ", 1 cargas"), std::string::npos) << linea;
    }
    mod_libera(m);
}
