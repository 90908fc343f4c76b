// The model of small hand-made buildings: element counts, fixed freedoms
// and the sums of the loads of every hypothesis against figures worked by
// hand (self weight = volumes x 2.5 t/m3).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calcobra.h"
#include "asigcce.h"
#include "cargas.h"
#include "contorno.h"
#include "datsismo.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frpilar.h"
#include "grabamod.h"
#include "modelo.h"
#include "obcarpil.h"
#include "obtramo.h"
#include "panyo.h"
#include "prueba_modelo.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "vientop.h"
#include "vigueta.h"

namespace {

struct suma_t {
    double fx, fy, fz;
};

class Modelo : public PruebaModelo {
public:
    // One floor group a group (index 0 the foundation, empty unless made).
    std::vector<planta_uni_t *> grupos_ = {};
    void preparar_grupos() { grupos_.assign(obra()->numGrupos + 1u, nullptr); }
    planta_uni_t *grupo(uint16_t g)
    {
        grupos_[g] = planta_de_grupo(g);
        return grupos_[g];
    }
    // A beam 0.30 x 0.50 through the given job columns of the floor group.
    viga_t *viga_entre(std::initializer_list<std::pair<uint16_t, std::pair<double, double>>> pilares)
    {
        std::vector<prueba_extremo_t> e;
        for (auto &[i, xy] : pilares) e.push_back(en_planta(i, xy.first, xy.second));
        datosSeccionViga s = seccion(VPLANA, 0.30, 0.50);
        viga_t *vi = nullptr;
        if (e.size() == 2) vi = viga(s, {e[0], e[1]});
        else vi = viga(s, {e[0], e[1], e[2]});
        return vi;
    }
    modelo_t *genera(std::string *errores = nullptr)
    {
        std::string e;
        modelo_t *m = mod_genera(obra(), grupos_.data(), &e);
        if (errores != nullptr) *errores = e;
        else EXPECT_EQ(e, "");
        return m;
    }
    // A fresh job built by construye, with the hypotheses.
    void de_nuevo(const std::function<void(Modelo &)> &construye)
    {
        TearDown();
        SetUp();
        construye(*this);
        hipotesis();
    }
    // Two floors of a beam from x = 0 to 6 through column P3 at x = 3, which
    // starts on it at the first floor; P t (dead case) at P3 on that floor.
    void pilar_en_viga(double P = 0.0)
    {
        grupos({1, 1});
        const uint16_t a = columna(0, 0, 2), b = columna(6, 0, 2);
        const uint16_t c = columna_en_grupos("P3", 1, 2, 3, 0);
        preparar_grupos();
        for (uint16_t g = 1; g <= 2; g++) {
            grupo(g);
            viga_entre({{a, {0, 0}}, {c, {3, 0}}, {b, {6, 0}}});
            if (g == 1 && P != 0.0) l_insertar_cola(car_crea(p_crea(3.0, 0.0), P, 1), pl_->cargasp);
        }
    }
    // A portal of two columns at x = 0 and x = 5 with a beam between them
    // on every floor: one floor, or a group of n floors under a top floor
    // (a column line ends on a group of one floor).
    void portico(uint16_t n)
    {
        if (n == 1) grupos({1});
        else grupos({n, 1});
        const uint16_t gpf = obra()->numGrupos;
        const uint16_t a = columna(0, 0, gpf), b = columna(5, 0, gpf);
        preparar_grupos();
        for (uint16_t g = 1; g <= gpf; g++) {
            grupo(g);
            viga_entre({{a, {0, 0}}, {b, {5, 0}}});
        }
    }
};

const double PESO_PILAR = 0.30 * 0.30 * 3.0 * 2.5;   // one storey

// The model's listing as text.
std::string listado_de(const modelo_t *m)
{
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_TRUE(mod_listado(m, f));
    fclose(f);
    const std::string s(buf, len);
    free(buf);
    return s;
}
const double PESO_VIGA_5 = 0.30 * 0.50 * 4.70 * 2.5; // between the faces of columns 5 m apart

struct caso_t {
    const char *nombre;
    std::function<void(Modelo &)> construye;
    size_t pilares, barras, numeros;
    std::vector<uint32_t> fijos;
    std::map<uint16_t, suma_t> sumas;   // front hypothesis -> expected
};

class ModeloCasos : public Modelo, public ::testing::WithParamInterface<int> {};

std::vector<caso_t> casos()
{
    return {
        {"un pilar",
         [](Modelo &t) {
             t.grupos({1});
             t.columna(0, 0, 1);
             t.preparar_grupos();
         },
         1, 0, 4, {1, 2, 3, 4, 5, 6}, {{0, {0, 0, -PESO_PILAR}}, {1, {0, 0, 0}}}},
        {"porticos y carga lineal de uso",
         [](Modelo &t) {
             t.portico(1);
             // 1 t/m over the whole axis, into the columns too: 5 t in all.
             l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(5, 0), 1.0, 2), t.pl_->cargasl);
         },
         2, 1, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{0, {0, 0, -(2 * PESO_PILAR + PESO_VIGA_5)}}, {1, {0, 0, -5.0}}}},
        {"cargas puntuales en el vano y dentro del pilar",
         [](Modelo &t) {
             t.portico(1);
             // 3 t at mid-span (dead load), 2 t inside column A's face (live)
             l_insertar_cola(car_crea(p_crea(2.5, 0), 3.0, 1), t.pl_->cargasp);
             l_insertar_cola(car_crea(p_crea(0.05, 0), 2.0, 2), t.pl_->cargasp);
         },
         2, 1, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{0, {0, 0, -(2 * PESO_PILAR + PESO_VIGA_5 + 3.0)}}, {1, {0, 0, -2.0}}}},
        {"dos plantas de un grupo repetido",
         [](Modelo &t) { t.portico(2); },
         6, 3, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {{0, {0, 0, -(6 * PESO_PILAR + 3 * PESO_VIGA_5)}}}},
        {"pilar que arranca en una viga",
         [](Modelo &t) { t.pilar_en_viga(); },
         5, 4, 3 + 4 + 4, {1, 2, 3, 4, 5, 6, 7, 8, 9},
         // bars of 3 - 0.15 - 0.15 m between the faces
         {{0, {0, 0, -(5 * PESO_PILAR + 4 * 0.30 * 0.50 * 2.70 * 2.5)}}}},
        {"pilar sobre base elastica",
         [](Modelo &t) {
             t.grupos({1});
             const uint16_t a = t.columna(0, 0, 1);
             t.preparar_grupos();
             t.grupo(0);
             datosSeccionViga s = Modelo::seccion(VCIMENTACION, 1.0, 0.60);
             s.moduloBalasto = 5000.0;
             bigpilar_t *bp = t.en_planta(a, 0, 0);
             t.viga(s, {bp, t.apoyo(APO_VIGA, 4, 0)});
         },
         // the foot's freedoms stay free: only the foundation part is fixed
         1, 1, 5, {1, 2, 3},
         {{0, {0, 0, -(PESO_PILAR + 1.0 * 0.60 * (4.0 - 0.15) * 2.5)}}}},
    };
}

TEST_P(ModeloCasos, CuentasApoyosYSumasDeCargas)
{
    const caso_t c = casos()[(size_t)GetParam()];
    SCOPED_TRACE(c.nombre);
    c.construye(*this);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pilares.size(), c.pilares);
    EXPECT_EQ(m->barras.size(), c.barras);
    EXPECT_EQ(m->numeros.size(), c.numeros);
    EXPECT_EQ(m->gdlFijos, c.fijos);
    for (auto &[h, e] : c.sumas) {
        const mod_suma_t s = mod_suma_cargas(m, h);
        EXPECT_NEAR(s.fx, e.fx, 1e-9) << "hipotesis " << h;
        EXPECT_NEAR(s.fy, e.fy, 1e-9) << "hipotesis " << h;
        EXPECT_NEAR(s.fz, e.fz, 1e-9) << "hipotesis " << h;
    }
    mod_libera(m);
}
INSTANTIATE_TEST_SUITE_P(Edificios, ModeloCasos, ::testing::Range(0, (int)casos().size()));

TEST_F(Modelo, LosNumerosSiguenLosNivelesYLosExtremosVanALaCaraDelPilar)
{
    portico(1);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    // level 0: part 1, nodes 2 and 3; level 1: part 4, nodes 5 and 6
    EXPECT_EQ(m->partesNivel, (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(m->numeros[3].clase, MOD_PARTE);
    EXPECT_DOUBLE_EQ(m->numeros[3].z, 3.0);
    const mod_barra_t &b = m->barras[0];
    EXPECT_EQ(b.nudoOrg, 5u);
    EXPECT_EQ(b.nudoExt, 6u);
    EXPECT_EQ(b.parte, 4u);
    EXPECT_NEAR(b.dxorg, 0.15, 1e-12);
    EXPECT_NEAR(b.dxext, -0.15, 1e-12);
    EXPECT_EQ(mod_gdl(b.nudoOrg, 1), 13u);
    const mod_pilar_t &p = m->pilares[1];
    EXPECT_EQ(p.nudoOrg, 3u);
    EXPECT_EQ(p.nudoExt, 6u);
    EXPECT_EQ(p.parteOrg, 1u);
    EXPECT_EQ(p.parteExt, 4u);
    EXPECT_EQ(p.tipo, 'R');
    mod_libera(m);
}

TEST_F(Modelo, UnExtremoACuatroDiezmilesDelNudoEsElNudo)
{
    grupos({1});
    const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1);
    preparar_grupos();
    grupo(1);
    // Two beams meeting at (2.5, 3): one end 0.00004 m off the other's.
    apoyo_t *u = apoyo(APO_VIGA, 2.5, 3.0), *v = apoyo(APO_VIGA, 2.50004, 3.0);
    viga(VPLANA, 0.3, {en_planta(a, 0, 0), u}, 0.5);
    viga(VPLANA, 0.3, {v, en_planta(b, 5, 0)}, 0.5);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->barras.size(), 2u);
    EXPECT_EQ(m->barras[0].nudoExt, m->barras[1].nudoOrg);
    EXPECT_EQ(m->numeros.size(), 7u);
    mod_libera(m);
}

TEST_F(Modelo, ElVientoEntraUnaVezEnLaHipotesisDeSuDireccion)
{
    obra()->viento.viento = VNT_RSA;
    obra()->viento.viento_x = obra()->viento.viento_y = CIERTO;
    obra()->viento.coef_mas_x = obra()->viento.coef_menos_x = 1.0;
    obra()->viento.coef_mas_y = obra()->viento.coef_menos_y = 1.0;
    portico(2);
    for (uint16_t n = 0; n < 3; n++) obra()->planta[n].anchoVientoX = obra()->planta[n].anchoVientoY = 10.0;
    hipotesis();
    ASSERT_EQ(obra()->datosCalc->numHipotesisFrontEstaticas, 4);
    double ex = 0, ey = 0;
    for (uint16_t n = 1; n <= 3; n++) {
        double x, y;
        vnt_cargas_planta(&obra()->viento, 3, obra()->cotaCim, obra()->planta, n, &x, &y);
        ex += x;
        ey += y;
    }
    ASSERT_GT(ex, 0.0);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    const mod_suma_t x = mod_suma_cargas(m, 2), y = mod_suma_cargas(m, 3);
    EXPECT_NEAR(x.fx, ex, 1e-12);
    EXPECT_NEAR(x.fy, 0.0, 1e-12);
    EXPECT_NEAR(y.fy, ey, 1e-12);
    EXPECT_NEAR(y.fx, 0.0, 1e-12);
    EXPECT_NEAR(mod_suma_cargas(m, 0).fx, 0.0, 1e-12);
    mod_libera(m);
}

// The static seismic forces of front hypothesis hip along X (d 0) or Y (d
// 1), level by level, wherever the model holds them: the floor parts'
// loads, the seismic blocks of the bar loads (the coefficient times the
// load) and the columns' end loads (the coefficient times the end's share
// of the span's weight); with each force's line of action across (y for X,
// x for Y: a bar's load at its middle, a column's at its node).
struct sismo_nivel_t {
    double F = 0, Fl = 0;   // force, and force times its line
};
std::map<uint16_t, sismo_nivel_t> sismo_de(const modelo_t *m, uint16_t hip, int d)
{
    std::map<uint16_t, sismo_nivel_t> r;
    for (const mod_carga_t &c : m->cargas) {
        if (c.destino == MOD_EN_PARTE && c.hip == hip && c.codigo == (d == 0 ? MOD_CARGA_PARTE_X : MOD_CARGA_PARTE_Y)) {
            sismo_nivel_t &n = r[m->numeros[c.elemento - 1].nivel];
            n.F += c.v[0], n.Fl += c.v[0] * c.v[1];
        } else if (c.destino == MOD_EN_BARRA && c.sismo.coef[d] > 0 && (c.sismo.hip1[d] == hip || c.sismo.hip2[d] == hip)) {
            const mod_barra_t &b = m->barras[c.elemento];
            const double L = std::hypot(b.xext + b.dxext - b.xorg - b.dxorg, b.yext + b.dyext - b.yorg - b.dyorg);
            const double P = c.codigo == MOD_CARGA_BARRA_UNIFORME ? c.v[0] * L
                             : c.codigo == MOD_CARGA_BARRA_FAJA   ? c.v[0] * (c.v[2] - c.v[1])
                                                                  : c.v[0];
            const double medio = d == 0 ? (b.yorg + b.dyorg + b.yext + b.dyext) / 2 : (b.xorg + b.dxorg + b.xext + b.dxext) / 2;
            const double e = c.sismo.hip1[d] == hip ? c.sismo.e1[d] : c.sismo.e2[d];
            sismo_nivel_t &n = r[b.nivel];
            n.F += c.sismo.coef[d] * P, n.Fl += c.sismo.coef[d] * P * (medio + e);
        } else if (c.destino == MOD_EN_PILAR && c.hip == hip &&
                   (c.codigo == (d == 0 ? MOD_CARGA_PILAR_SISMO_X_PIE : MOD_CARGA_PILAR_SISMO_Y_PIE) ||
                    c.codigo == (d == 0 ? MOD_CARGA_PILAR_SISMO_X_CABEZA : MOD_CARGA_PILAR_SISMO_Y_CABEZA))) {
            const mod_pilar_t &p = m->pilares[c.elemento];
            const bool pie = c.codigo == MOD_CARGA_PILAR_SISMO_X_PIE || c.codigo == MOD_CARGA_PILAR_SISMO_Y_PIE;
            const double W = p.b * p.h * p.PE * (p.zext - p.zorg) / 2;
            const double linea = d == 0 ? (pie ? p.yorg + p.dyorg : p.yext + p.dyext) : (pie ? p.xorg + p.dxorg : p.xext + p.dxext);
            sismo_nivel_t &n = r[m->numeros[(pie ? p.nudoOrg : p.nudoExt) - 1].nivel];
            n.F += c.v[0] * W, n.Fl += c.v[0] * W * (linea + c.v[1]);
        }
    }
    return r;
}

// Code 3 on the portal, two X hypotheses at +-0.2 m and one Y: the bars'
// loads carry the forces in their seismic blocks (the Y group after the
// X's), the columns' weights in their end loads, one a hypothesis; the
// forces add up to the floor's weight times its coefficient, the two X
// hypotheses on lines 0.4 m apart.
TEST_F(Modelo, ElSismoDeCoeficientesPorPlantaEsElPesoPorElCoeficiente)
{
    datsismo_t *s = obra()->sismo;
    s->sismo = SIS_COEF_PL;
    s->sismo_x = s->sismo_y = CIERTO;
    s->sismo_coef.dos_hipotesis_x = CIERTO;
    s->coef_permanencia_sobrecarga = 0.6;
    portico(1);
    obra()->planta[0].sismo->coef_x = 0.10;
    obra()->planta[0].sismo->excent1_x = 0.2;
    obra()->planta[0].sismo->excent2_x = -0.2;
    obra()->planta[0].sismo->coef_y = 0.05;
    l_insertar_cola(carl_crea(p_crea(0.15, 0), p_crea(4.85, 0), 2.0, 2), pl_->cargasl);
    hipotesis();
    ASSERT_EQ(obra()->datosCalc->numHipotesisFrontEstaticas, 5);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    // Weight at the floor: the beam, half of each column, 0.6 of the live load.
    const double W = PESO_VIGA_5 + PESO_PILAR + 0.6 * 2.0 * 4.70;
    EXPECT_NEAR(mod_peso_nivel(m, 1), W, 1e-9);
    EXPECT_NEAR(mod_suma_cargas(m, 2).fx, 0.10 * W, 1e-9);
    EXPECT_NEAR(mod_suma_cargas(m, 3).fx, 0.10 * W, 1e-9);
    EXPECT_NEAR(mod_suma_cargas(m, 4).fy, 0.05 * W, 1e-9);
    // the two X hypotheses act on lines 0.4 m apart
    const sismo_nivel_t x2 = sismo_de(m, 2, 0)[1], x3 = sismo_de(m, 3, 0)[1], y4 = sismo_de(m, 4, 1)[1];
    EXPECT_NEAR(x2.F, 0.10 * W, 1e-9);
    EXPECT_NEAR(y4.F, 0.05 * W, 1e-9);
    EXPECT_NEAR(x2.Fl / x2.F - x3.Fl / x3.F, 0.4, 1e-9);
    size_t bloques = 0, pilares = 0;
    for (const mod_carga_t &c : m->cargas) {
        if (c.hip == 1) {
            EXPECT_EQ(c.permanencia, 60);
        }
        if (c.destino == MOD_EN_BARRA && c.sismo.coef[0] > 0) {
            bloques++;
            // the live load's share is its permanence
            EXPECT_NEAR(c.sismo.coef[0], c.hip == 1 ? 0.06 : 0.10, 1e-12);
            EXPECT_EQ(c.sismo.hip1[0], 2);
            EXPECT_EQ(c.sismo.hip2[0], 3);
            EXPECT_LT(c.sismo.e1[0] * c.sismo.e2[0], 0.0);
            EXPECT_EQ(c.sismo.hip1[1], 4);
            EXPECT_EQ(c.sismo.hip2[1], MOD_SIN_HIP);
        }
        if (c.destino == MOD_EN_PILAR && c.codigo >= MOD_CARGA_PILAR_SISMO_X_PIE && c.codigo <= MOD_CARGA_PILAR_SISMO_Y_CABEZA)
            pilares++;
        // nothing is left for the floor part
        EXPECT_FALSE(c.destino == MOD_EN_PARTE && c.hip >= 2) << c.codigo;
    }
    EXPECT_EQ(bloques, 2u);   // the beam's own weight and its live load
    EXPECT_EQ(pilares, 2u * 3u);   // the two heads, in the three seismic hypotheses (the feet stand on the foundation)
    EXPECT_EQ(m->numVarDinam, 0u);
    mod_libera(m);
}

// The Italian code on the portal of three floors (3 m each): the base
// coefficient C R a b c over the floors in proportion to weight x height.
// Category 0 gives C = (12 - 2) / 100; the response coefficient is 1 with
// option 2, or from the period T = 0.1 (6 - 0) / sqrt(0.25) = 1.2 s with
// option 0: R = 0.862 / 1.2^(2/3).
TEST_F(Modelo, ElSismoItalianoRepartePesoPorAltura)
{
    struct caso_t {
        int32_t opcion;
        double R;
    };
    const double W[] = {PESO_VIGA_5 + 2 * PESO_PILAR, PESO_VIGA_5 + 2 * PESO_PILAR, PESO_VIGA_5 + PESO_PILAR};
    const double sW = W[0] + W[1] + W[2], sWh = 3 * W[0] + 6 * W[1] + 9 * W[2];
    for (const caso_t c : {caso_t{2, 1.0}, caso_t{0, 0.862 / std::pow(1.2, 2.0 / 3.0)}}) {
        SCOPED_TRACE(c.opcion);
        TearDown();
        SetUp();
        datsismo_t *s = obra()->sismo;
        s->sismo = SIS_ITALIA;
        s->sismo_x = CIERTO;
        s->sismo_y = FALSO;
        s->sismo_italia.categoria = 0;
        s->sismo_italia.coef_a = 1.2;
        s->sismo_italia.coef_b = 1.3;
        s->sismo_italia.coef_c = 1.0;
        s->sismo_italia.opcion = c.opcion;
        portico(2);
        s->sismo_italia.altura = 6.0;   // after the floors, which set the building's height
        s->sismo_italia.dim_x = 0.25;
        hipotesis();
        modelo_t *m = genera();
        ASSERT_NE(m, nullptr);
        const double base = 0.10 * c.R * 1.2 * 1.3;
        uint16_t hip = USHRT_MAX;
        for (const mod_carga_t &k : m->cargas)
            if (k.destino == MOD_EN_BARRA && k.sismo.coef[0] > 0) hip = k.sismo.hip1[0];
        ASSERT_NE(hip, USHRT_MAX);
        std::map<uint16_t, sismo_nivel_t> porNivel = sismo_de(m, hip, 0);
        for (uint16_t n = 1; n <= 3; n++) EXPECT_NEAR(porNivel[n].F, base * W[n - 1] * 3.0 * n * sW / sWh, 1e-9) << n;
        ASSERT_NE(hip, USHRT_MAX);
        EXPECT_NEAR(mod_suma_cargas(m, hip).fx, base * sW, 1e-9);
        mod_libera(m);
    }
}

// A floor load names the job's load case, whose front hypothesis the
// rebuild of the hypotheses gave it: a third case of a new live hypothesis
// (type 2) is solved in a front hypothesis of its own, after the wind and
// seismic ones, and carries the live load's permanence; a case the job does
// not have is refused.
TEST_F(Modelo, UnaCargaVaALaHipotesisDeSuCaso)
{
    obra()->sismo->coef_permanencia_sobrecarga = 0.6;
    portico(1);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(5, 0), 1.0, 3), pl_->cargasl);
    hipotesis();
    asigCCE_t *a = obra()->asigCCE;
    a->numCCE = 3;
    a->tipoCCE[2] = 2;
    datosCalc_t *d = obra()->datosCalc;
    const uint16_t nueva = d->numHipotesisFrontEstaticas;
    obcmb_vacia_datos_calc(d);
    datcalc_anyade_hipotesis(d, 0, 1.0, 0.0, FALSO, 0.0);
    datcalc_anyade_hipotesis(d, 1, 1.0, 0.0, FALSO, 0.0);
    obcmb_hipotesis_viento(&obra()->viento, d);
    datcalc_anyade_sismo(obra()->sismo, d);
    obcmb_hipotesis_cce(d, a, obra()->sismo, &obra()->viento);
    ASSERT_EQ(a->hipFront[2], nueva);
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(mod_suma_cargas(m, nueva).fz, -5.0, 1e-9);
    EXPECT_NEAR(mod_suma_cargas(m, 1).fz, 0.0, 1e-9);
    for (const mod_carga_t &c : m->cargas) {
        if (c.hip == nueva) {
            EXPECT_EQ(c.permanencia, 60);
        }
    }
    mod_libera(m);
    a->numCCE = 2;
    std::string e;
    EXPECT_EQ(genera(&e), nullptr);
    EXPECT_NE(e.find("Carga lineal de la planta 1 con hipótesis 3 no válida"), std::string::npos) << e;
}

TEST_F(Modelo, LasNegativasNombranElElementoYSuPosicion)
{
    struct negativa_t {
        const char *nombre;
        std::function<void(Modelo &)> construye;
        const char *texto;
    };
    const std::vector<negativa_t> tabla = {
        {"pilar en el aire",
         [](Modelo &t) {
             t.grupos({1, 1});
             t.columna(0, 0, 2);
             t.columna_en_grupos("P9", 1, 2, 3, 0);
             t.preparar_grupos();
         },
         "El pilar P9 en (3.000, 0.000) no apoya"},
        {"carga puntual fuera de las vigas",
         [](Modelo &t) {
             t.portico(1);
             l_insertar_cola(car_crea(p_crea(2.5, 1.0), 3.0, 1), t.pl_->cargasp);
         },
         "La carga puntual en (2.500, 1.000) de la planta 1 no está sobre vigas"},
        {"carga superficial fuera de los forjados",
         [](Modelo &t) {
             t.portico(1);
             lista_t *ext = l_crear();
             for (const punto_t &q : {punto_t{1, 1}, punto_t{1, 3}, punto_t{3, 3}, punto_t{3, 1}})
                 l_insertar_cola(p_crea(q.x, q.y), ext);
             l_insertar_cola(car_crea(co_crea(co_crea_recinto(ext), NULL, NULL), 0.5, 2), t.pl_->cargass);
         },
         "La carga superficial de la planta 1 en (1.000, 1.000) no está sobre ningún forjado"},
        {"forjado unidireccional sin viguetas",
         [](Modelo &t) {
             t.portico(1);
             t.panyo(PANYO_UNIDIR, {}, 0.30);
         },
         "El paño 1 de la planta 1 en (0.000, 0.000) no tiene viguetas colocadas"},
        {"placas alveolares",
         [](Modelo &t) {
             t.portico(1);
             t.panyo(PANYO_ALVEOPLACA, {}, 0.30);
         },
         "El paño 1 de la planta 1 en (0.000, 0.000) es de placas alveolares"},
        {"sismo NTE",
         [](Modelo &t) {
             t.obra()->sismo->sismo = SIS_NTE;
             t.obra()->sismo->sismo_x = CIERTO;
             t.portico(1);
         },
         "no puede calcularse en esta version."},
        {"sismo estatico RSA",
         [](Modelo &t) {
             t.obra()->sismo->sismo = SIS_ESTAT_RSA;
             t.obra()->sismo->sismo_x = CIERTO;
             t.portico(1);
         },
         "no puede calcularse en esta version."},
        {"planta sin pilares",
         [](Modelo &t) {
             t.grupos({1, 1});
             t.columna(0, 0, 1);
             t.preparar_grupos();
         },
         "La planta 2 (cota 6.000) no tiene pilares"},
        {"viga que acaba en un pilar que no llega",
         [](Modelo &t) {
             t.grupos({1, 1});
             const uint16_t a = t.columna(0, 0, 2), b = t.columna(5, 0, 1);
             t.preparar_grupos();
             t.grupo(2);
             t.viga_entre({{a, {0, 0}}, {b, {5, 0}}});
         },
         "El extremo de la viga 1 en (5.000, 0.000) de la planta 2 no está en ningún nudo"},
    };
    for (const negativa_t &n : tabla) {
        SCOPED_TRACE(n.nombre);
        de_nuevo(n.construye);
        std::string e;
        EXPECT_EQ(genera(&e), nullptr);
        EXPECT_NE(e.find(n.texto), std::string::npos) << e;
    }
}

TEST_F(Modelo, ElListadoDaLasSumasPorHipotesis)
{
    portico(1);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    const std::string s = listado_de(m);
    EXPECT_NE(s.find("MODELO: 6 numeros, 18 variables, 2 pilares, 1 barras, 9 gdl fijos\r\n"), std::string::npos) << s;
    char z[64];
    snprintf(z, sizeof z, "SUMA X 0.0000 Y 0.0000 Z %.4f\r\n", -(2 * PESO_PILAR + PESO_VIGA_5));
    EXPECT_NE(s.find(z), std::string::npos) << s;
    mod_libera(m);
}

}   // namespace

namespace {

// The files of FRONT/ in the test's drive.
class Grabado : public Modelo {
protected:
    // PARAMETR carries the seismic record: the element reader reads it
    // with the record's reader, as the solver steps register it
    void SetUp() override
    {
        Modelo::SetUp();
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    }
    void TearDown() override
    {
        elemento_registra_sismo(NULL, NULL);
        Modelo::TearDown();
    }

public:
    std::filesystem::path front(const std::string &n) { return unidad.en("usr/VELK/FRONT/" + n); }
    std::string toma(const std::string &n) { return UnidadPrueba::lee(front(n)); }
    const mod_rutas_t rutas = {"C:\\OBRAS\\PORTICO.TMP\\PORTICO.EHP", "C:\\OBRAS\\PORTICO.TMP\\PORTICO.EPG",
                               "C:\\OBRAS\\PORTICO.TMP\\PORTICO.MUR", "C:\\OBRAS\\PORTICO.TMP\\PORTICO.DES",
                               "C:\\OBRAS\\PORTICO.TMP\\PORTICO.DSS"};
    // The general model as the renumbering step hands it to the element
    // reader when there are no substructures: the same records and index.
    void como_renumerado()
    {
        UnidadPrueba::escribe(front("ELEMENTO.DAT"), toma("ELEMENTO.PRV"));
        UnidadPrueba::escribe(front("PARAMETR.FRT"), toma("PARAMETR.PRV"));
    }
};

void espera_pilar(const frpilar_t &r, const mod_pilar_t &p)
{
    const double a[] = {r.xorg, r.yorg, r.zorg, r.dxorg, r.dyorg, r.dzorg, r.xext, r.yext, r.zext, r.dxext,
                        r.dyext, r.dzext, r.giro, r.E, r.nu, r.PE, r.factFlex, r.factTor, r.factAxil,
                        r.factEmpOrg, r.factEmpExt, r.b, r.h, r.modulo_balasto_base};
    const double e[] = {p.xorg, p.yorg, p.zorg, p.dxorg, p.dyorg, p.dzorg, p.xext, p.yext, p.zext, p.dxext,
                        p.dyext, p.dzext, p.giro, p.E, p.nu, p.PE, p.factFlex, p.factTor, p.factAxil,
                        p.factEmpOrg, p.factEmpExt, p.b, p.h, p.modulo_balasto_base};
    EXPECT_EQ(r.tipo, p.tipo);
    EXPECT_EQ(std::vector<double>(a, a + 24), std::vector<double>(e, e + 24));
}

void espera_barra(const bahorzinc_t &r, const mod_barra_t &b)
{
    const double a[] = {r.xorg, r.yorg, r.zorg, r.dxorg, r.dyorg, r.dzorg, r.xext, r.yext, r.zext, r.dxext,
                        r.dyext, r.dzext, r.E, r.nu, r.factRigidez, r.factTor, r.EmpOrg, r.EmpExt, r.b, r.h,
                        r.modulo_balasto, r.ancho_izq_viga_flotante, r.ancho_der_viga_flotante};
    const double e[] = {b.xorg, b.yorg, b.zorg, b.dxorg, b.dyorg, b.dzorg, b.xext, b.yext, b.zext, b.dxext,
                        b.dyext, b.dzext, b.E, b.nu, b.factRigidez, b.factTor, b.EmpOrg, b.EmpExt, b.b, b.h,
                        b.modulo_balasto, b.ancho_izq_viga_flotante, b.ancho_der_viga_flotante};
    EXPECT_EQ(r.tipo, b.tipo);
    EXPECT_EQ(r.def_a_cort, b.def_a_cort);
    EXPECT_EQ(std::vector<double>(a, a + 23), std::vector<double>(e, e + 23));
}

}   // namespace

TEST_F(Grabado, ElPorticoSeLeeDeLosFicherosComoEsElModelo)
{
    portico(1);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(5, 0), 1.0, 2), pl_->cargasl);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    std::string errores;
    ASSERT_TRUE(mod_graba(m, &rutas, &errores)) << errores;
    EXPECT_FALSE(std::filesystem::exists(front("ELEMENTO.TM$")));

    // the parameters
    front_t f{};
    fr_lee_front(&f, CIERTO, mod_lee_sismo);
    EXPECT_EQ(f.NumVar, 3u * m->numeros.size());
    EXPECT_EQ(f.NumElem, 2u + 1u);   // two spans and the beam; no floor part carries a load
    EXPECT_EQ(f.NumHip, m->F);
    EXPECT_EQ(f.NumGdlFijos, m->gdlFijos.size());
    EXPECT_EQ(f.MaxNevab, 12);
    EXPECT_EQ(f.NumVarDinam, 0);
    EXPECT_EQ(f.NumEsfuerzos, 2u * 3u * 6u + 3u * 5u);   // the spans' points, then the beam's ends and middle
    EXPECT_STREQ(f.pathEsfuerzos, rutas.esfuerzos);
    EXPECT_STREQ(f.pathEsfGlobales, rutas.esfGlobales);
    EXPECT_STREQ(f.pathMuros, rutas.muros);
    EXPECT_STREQ(f.pathDesplazamientos, rutas.desplazamientos);
    EXPECT_STREQ(f.pathDesplazamientosSST, rutas.despSST);
    fr_libera_front(&f, mod_destruye_sismo);
    char *ehp = fr_path_esfuerzos_prv(mod_lee_sismo, mod_destruye_sismo);
    ASSERT_NE(ehp, nullptr);
    EXPECT_STREQ(ehp, rutas.esfuerzos);
    cad_libera(ehp);

    // fixed DOFs and their zero values, one per static hypothesis
    const std::string fijos = toma("NODFIJOS.PRV"), coacc = toma("COACC.PRV");
    ASSERT_EQ(fijos.size(), 4 * m->gdlFijos.size());
    for (size_t i = 0; i < m->gdlFijos.size(); i++) {
        int32_t g;
        memcpy(&g, fijos.data() + 4 * i, 4);
        EXPECT_EQ((uint32_t)g, m->gdlFijos[i]);
    }
    EXPECT_EQ(coacc, std::string(8 * m->gdlFijos.size() * m->F, '\0'));

    // every record through the element index, equal to the model's
    como_renumerado();
    ASSERT_EQ(elemento_abre_ficheros(), 3u);
    std::map<uint32_t, int> porTipo;
    for (uint32_t i = 0; i < 3; i++) {
        elemento_t e{};
        ASSERT_TRUE(elemento_lee(i, &e)) << i;
        porTipo[e.tipo]++;
        if (e.tipo == FR_PILAR) {
            frpilar_t *p = (frpilar_t *)e.datos;
            espera_pilar(*p, m->pilares[i]);
            // the column's stiffness from the file against its closed form
            frpilar_prepara(p);
            double k[78];
            frpilar_estif(p, k, 0);
            // (a beam with shear deformation over 5/6 of its area)
            const double L = 3.0, A = 0.30 * 0.30, I = 0.30 * 0.30 * 0.30 * 0.30 / 12.0, E = p->E;
            const double G = E / (2.0 * (1.0 + p->nu)), fi = 12.0 * E * I / (G * A * 5.0 / 6.0 * L * L);
            const double lateral = 12.0 * E * I / (L * L * L * (1.0 + fi));
            const double giro = 4.0 * E * I * (1.0 + fi / 4.0) / (L * (1.0 + fi));
            EXPECT_NEAR(k[2 * 3 / 2 + 2], E * A / L, 1e-6 * E * A / L);   // foot w
            EXPECT_NEAR(k[0], lateral, 1e-6 * lateral);                    // foot ux
            EXPECT_NEAR(k[3 * 4 / 2 + 3], giro, 1e-6 * giro);              // foot rx
        } else if (e.tipo == FR_BAHORZINC) {
            espera_barra(*(bahorzinc_t *)e.datos, m->barras[i - 2]);
        }
        elemento_libera(&e);
    }
    elemento_cierra_ficheros();
    EXPECT_EQ(porTipo, (std::map<uint32_t, int>{{FR_PILAR, 2}, {FR_BAHORZINC, 1}}));
    mod_libera(m);
}

TEST_F(Grabado, UnaNegativaDejaLosFicherosAnterioresComoEstaban)
{
    portico(1);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(mod_graba(m, &rutas, nullptr));
    const std::string elem = toma("ELEMENTO.PRV"), param = toma("PARAMETR.PRV"), fijos = toma("NODFIJOS.PRV");
    struct caso_t {
        const char *nombre, *mensaje;
        std::function<void(modelo_t *)> estropea;
    };
    const caso_t casos[] = {
        {"41 hipotesis", "41 front hypotheses", [](modelo_t *x) { x->F = 41; }},
        {"gdl fijos de 16 bits", "65536 fixed DOFs",
         [](modelo_t *x) { x->gdlFijos.assign(65536, 1u); }},
        {"registro rechazado", "record refused", [](modelo_t *x) { x->barras[0].tipo = 'X'; }},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        modelo_t copia = *m;
        c.estropea(&copia);
        std::string errores;
        EXPECT_FALSE(mod_graba(&copia, &rutas, &errores));
        EXPECT_NE(errores.find(c.mensaje), std::string::npos) << errores;
        EXPECT_EQ(toma("ELEMENTO.PRV"), elem);
        EXPECT_EQ(toma("PARAMETR.PRV"), param);
        EXPECT_EQ(toma("NODFIJOS.PRV"), fijos);
        EXPECT_FALSE(std::filesystem::exists(front("ELEMENTO.TM$")));
    }
    mod_libera(m);
}

// PARAMETR.PRV carries the job's seismic record, read back by the record's
// own reader, and TipoFront 1 exactly for a dynamic code, which also gives
// the model its dynamic freedoms.
class GrabadoSismo : public Grabado, public ::testing::WithParamInterface<int> {};

TEST_P(GrabadoSismo, ElRegistroSismicoYElTipoDeModelo)
{
    const int codigo = GetParam();
    const bool dinamico = codigo == SIS_DINAMICO;
    datsismo_t *s = obra()->sismo;
    s->sismo = codigo;
    s->sismo_x = CIERTO;
    s->coef_permanencia_sobrecarga = 0.6;
    portico(1);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(5, 0), 1.0, 2), pl_->cargasl);   // 5 t of live load
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->numVarDinam > 0, dinamico);
    // the masses' loads: the dead loads whole, the live load at its share
    EXPECT_NEAR(mod_carga_permanente(m), 2 * PESO_PILAR + PESO_VIGA_5 + 0.6 * 5.0, 1e-9);
    ASSERT_TRUE(mod_graba(m, &rutas, nullptr));
    front_t f{};
    fr_lee_front(&f, CIERTO, mod_lee_sismo);
    EXPECT_EQ(f.TipoFront, dinamico ? 1u : 0u);
    EXPECT_EQ(f.NumVarDinam, m->numVarDinam);
    ASSERT_NE(f.sismo, nullptr);
    const datsismo_t *leido = (const datsismo_t *)f.sismo;
    EXPECT_EQ(leido->sismo, codigo);
    EXPECT_EQ(leido->coef_permanencia_sobrecarga, 0.6);
    fr_libera_front(&f, mod_destruye_sismo);
    mod_libera(m);
}
INSTANTIATE_TEST_SUITE_P(Codigos, GrabadoSismo, ::testing::Values(SIS_COEF_PL, SIS_DINAMICO));

// The loads at a column's head, in the hypotheses of their load cases: 10 t
// downward (dead case) and 2 t along X (live case) on column A of the
// portal, written and read back by the element reader; a moment without an
// axial load on a column no beam meets, and a load along the column, are
// refused by the column's name.
TEST_F(Grabado, LasCargasEnCabezaDePilar)
{
    portico(1);
    obra()->asigCCE->numCCE = 2;
    pilar_t *p = &obra()->pilar[0];
    carga_vert_pilar_t **cv = (carga_vert_pilar_t **)&p->cargaVert;
    obcarpil_asigna_carga_vert(&p->numCargasVert, cv, 0, 2, 10.0, CARGA_N);
    obcarpil_asigna_carga_vert(&p->numCargasVert, cv, 0, 2, 1.5, CARGA_MX);
    obcarpil_asigna_carga_vert(&p->numCargasVert, cv, 1, 2, 2.0, CARGA_QX);
    obcarpil_asigna_carga_vert(&p->numCargasVert, cv, 1, 2, 0.5, CARGA_MY);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(mod_suma_cargas(m, 0).fz, -(2 * PESO_PILAR + PESO_VIGA_5 + 10.0), 1e-9);
    EXPECT_NEAR(mod_suma_cargas(m, 1).fx, 2.0, 1e-9);
    EXPECT_NEAR(mod_peso_nivel(m, 1), PESO_VIGA_5 + PESO_PILAR + 10.0, 1e-9);
    ASSERT_TRUE(mod_graba(m, &rutas, nullptr));
    como_renumerado();
    ASSERT_EQ(elemento_abre_ficheros(), 3u);
    for (uint32_t i = 0; i < 3; i++) {
        elemento_t e{};
        EXPECT_TRUE(elemento_lee(i, &e)) << i;
        elemento_libera(&e);
    }
    elemento_cierra_ficheros();
    mod_libera(m);

    TearDown();
    SetUp();
    grupos({1});
    columna(0, 0, 1);
    preparar_grupos();
    p = &obra()->pilar[0];
    cv = (carga_vert_pilar_t **)&p->cargaVert;
    obcarpil_asigna_carga_vert(&p->numCargasVert, cv, 0, 2, 1.5, CARGA_MX);
    hipotesis();
    std::string err;
    EXPECT_EQ(genera(&err), nullptr);
    EXPECT_NE(err.find("El momento en la cabeza del pilar " + std::string(p->ref) + ", sin axil, no tiene ninguna viga"),
              std::string::npos)
        << err;
    obcarpil_asigna_carga_vert(&p->numCargasVert, cv, 0, 2, 0.0, CARGA_MX);
    carga_horz_pilar_t *ch = (carga_horz_pilar_t *)mem_calloc(1, sizeof(carga_horz_pilar_t));
    *ch = carga_horz_pilar_t{1, CARGA_PUNTUAL, 0, 1.0, 1.5, 0.0};
    p->cargaHorz = ch;
    p->numCargasHorz = 1;
    EXPECT_EQ(genera(&err), nullptr);
    EXPECT_NE(err.find("Las cargas horizontales del pilar"), std::string::npos) << err;
}

// Loads on columns and on nodes, each where it acts: a column's N with its
// moments as an offset of N in the section axes (Mx = -N gy, My = N gx, gy
// and gx the offset in plan, turned into the column's axes), a moment
// without N as a load on the node of a beam at the head, the torque on the
// floor part; a floor's point load inside a column's section on the head of
// the span arriving there with its offset from the centre, or on the foot
// of the span leaving where none arrives (a column started on a beam); one
// at the free end of a cantilever as a load on that node.
TEST_F(Modelo, LasCargasDePilarYDeNudoVanASuNudo)
{
    struct esperada_t {
        mod_destino_t destino;
        uint16_t codigo, hip;
        double v[3];
    };
    struct caso_t {
        const char *que;
        std::function<void(Modelo &)> construye;
        esperada_t e;
        double fz;   // the load's own vertical resultant (t, up positive)
    };
    auto carga_pilar = [](Modelo &t, uint16_t i, uint16_t cce, std::initializer_list<std::pair<int32_t, double>> v) {
        pilar_t *p = &t.obra()->pilar[i];
        for (auto &[tipo, valor] : v)
            obcarpil_asigna_carga_vert(&p->numCargasVert, (carga_vert_pilar_t **)&p->cargaVert, cce, 2, valor, tipo);
    };
    const caso_t casos[] = {
        {"axil con momentos",
         [&](Modelo &t) {
             t.portico(1);
             carga_pilar(t, 0, 0, {{CARGA_N, 10.0}, {CARGA_MX, 1.5}, {CARGA_MY, -0.8}});
         },
         {MOD_EN_PILAR, MOD_CARGA_PILAR_P_CABEZA, 0, {-10.0, -0.08, -0.15}}, -10.0},
        {"axil con momentos en un pilar girado",
         [&](Modelo &t) {
             t.portico(1);
             t.obra()->pilar[0].giro = M_PI / 2;
             carga_pilar(t, 0, 0, {{CARGA_N, 10.0}, {CARGA_MX, 1.5}, {CARGA_MY, -0.8}});
         },
         {MOD_EN_PILAR, MOD_CARGA_PILAR_P_CABEZA, 0, {-10.0, -0.15, 0.08}}, -10.0},
        {"momento sin axil",
         [&](Modelo &t) {
             t.portico(1);
             carga_pilar(t, 0, 1, {{CARGA_MX, 2.0}});
         },
         {MOD_EN_BARRA, MOD_CARGA_NUDO_ORIGEN, 1, {0.0, 2.0, 0.0}}, 0.0},
        {"torsor",
         [&](Modelo &t) {
             t.portico(1);
             carga_pilar(t, 1, 1, {{CARGA_T, 0.5}});
         },
         {MOD_EN_PARTE, MOD_CARGA_PARTE_MZ, 1, {0.5, 0.0, 0.0}}, 0.0},
        {"puntual dentro del pilar",
         [&](Modelo &t) {
             t.portico(1);
             l_insertar_cola(car_crea(p_crea(5.05, 0.10), 2.0, 2), t.pl_->cargasp);
         },
         {MOD_EN_PILAR, MOD_CARGA_PILAR_P_CABEZA, 1, {-2.0, 0.05, 0.10}}, -2.0},
        {"puntual en el pilar que arranca en una viga",
         [&](Modelo &t) { t.pilar_en_viga(4.0); },
         {MOD_EN_PILAR, MOD_CARGA_PILAR_P_PIE, 0, {-4.0, 0.0, 0.0}}, -4.0},
        {"puntual en la punta de un voladizo",
         [&](Modelo &t) {
             t.portico(1);
             t.viga(Modelo::seccion(VPLANA, 0.30, 0.50), {t.en_planta(0, 0, 0), t.apoyo(APO_VIGA, 0, 2)});
             l_insertar_cola(car_crea(p_crea(0.0, 2.0), 1.5, 2), t.pl_->cargasp);
         },
         {MOD_EN_BARRA, MOD_CARGA_NUDO_EXTREMO, 1, {1.5, 0.0, 0.0}}, -1.5},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        de_nuevo(c.construye);
        modelo_t *m = genera();
        ASSERT_NE(m, nullptr);
        std::vector<const mod_carga_t *> halladas;
        for (const mod_carga_t &k : m->cargas)
            if (k.codigo == c.e.codigo && k.hip == c.e.hip && k.destino == c.e.destino) halladas.push_back(&k);
        ASSERT_EQ(halladas.size(), 1u);
        const mod_carga_t &k = *halladas[0];
        for (int i = 0; i < 3; i++) EXPECT_NEAR(k.v[i], c.e.v[i], 1e-12) << i;
        if (k.destino == MOD_EN_PILAR) {
            // at the head of the span arriving at the load's level, or the
            // foot of the one leaving it
            const mod_pilar_t &p = m->pilares[k.elemento];
            EXPECT_EQ(m->numeros[(k.codigo == MOD_CARGA_PILAR_P_PIE ? p.nudoOrg : p.nudoExt) - 1].nivel, 1u);
        } else if (k.destino == MOD_EN_BARRA) {
            // on the node where it acts: column A's, or the cantilever's tip
            const mod_barra_t &b = m->barras[k.elemento];
            const mod_numero_t &n = m->numeros[(k.codigo == MOD_CARGA_NUDO_ORIGEN ? b.nudoOrg : b.nudoExt) - 1];
            EXPECT_NEAR(n.x, 0.0, 1e-12);
            EXPECT_NEAR(n.y, k.codigo == MOD_CARGA_NUDO_ORIGEN ? 0.0 : 2.0, 1e-12);
            EXPECT_EQ(n.nivel, 1u);
        } else {
            EXPECT_EQ(k.elemento, m->partesNivel[1]);
        }
        // the hypothesis' sum holds it once
        modelo_t sin = *m;
        sin.sismo = nullptr;
        sin.cargas.erase(sin.cargas.begin() + (halladas[0] - m->cargas.data()));
        EXPECT_NEAR(mod_suma_cargas(m, k.hip).fz - mod_suma_cargas(&sin, k.hip).fz, c.fz, 1e-9);
        mod_libera(m);
    }
}

TEST_F(Grabado, ConMasasCadaCargaLlevaSuPermanencia)
{
    portico(1);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(5, 0), 1.0, 2), pl_->cargasl);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(mod_graba(m, &rutas, nullptr));
    const size_t sin = toma("ELEMENTO.PRV").size();
    m->numVarDinam = 3;
    ASSERT_TRUE(mod_graba(m, &rutas, nullptr));
    // one byte more a load, and the records still read back with masses
    EXPECT_EQ(toma("ELEMENTO.PRV").size(), sin + m->cargas.size());
    front_t f{};
    fr_lee_front(&f, CIERTO, mod_lee_sismo);
    EXPECT_EQ(f.NumVarDinam, 3);
    fr_libera_front(&f, mod_destruye_sismo);
    como_renumerado();
    ASSERT_EQ(elemento_abre_ficheros(), 3u);
    for (uint32_t i = 0; i < 3; i++) {
        elemento_t e{};
        EXPECT_TRUE(elemento_lee(i, &e)) << i;
        elemento_libera(&e);
    }
    elemento_cierra_ficheros();
    mod_libera(m);
}

namespace {

// A one-way panel between two beams 4 m apart, its joists every 0.70 m
// from face to face (0.30 x 0.30 columns, 0.30 wide beams).
void panyo_de_viguetas(Modelo &t, std::vector<double> xs = {0.75, 1.45, 2.15, 2.85, 3.55, 4.25}, uint8_t entre = 70)
{
    t.grupos({1});
    const uint16_t a = t.columna(0, 0, 1), b = t.columna(5, 0, 1), c = t.columna(0, 4, 1), d = t.columna(5, 4, 1);
    t.preparar_grupos();
    t.grupo(1);
    t.viga_entre({{a, {0, 0}}, {b, {5, 0}}});
    t.viga_entre({{c, {0, 4}}, {d, {5, 4}}});
    panyo_t *pa = t.panyo(PANYO_UNIDIR, {}, 0.30);
    pa->entre = entre;
    pa->ancho = 12;
    pa->capaComp = 5;
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    for (double x : xs) l_insertar_cola(vt_crea(p_crea(x, 0.15), p_crea(x, 3.85), '0'), pa->viguetas);
}

// 0.5 t/m2 of live load on the square 1..3 x 1..3.
void carga_en_cuadrado(planta_uni_t *pl)
{
    lista_t *ext = l_crear();
    for (const punto_t &q : {punto_t{1, 1}, punto_t{1, 3}, punto_t{3, 3}, punto_t{3, 1}}) l_insertar_cola(p_crea(q.x, q.y), ext);
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(ext), NULL, NULL), 0.5, 2), pl->cargass);
}

// The panel's outline from face to face of its beams, its joists along Y.
void contorno_panyo(panyo_t *pa)
{
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = l_crear();
    for (const punto_t &q : {punto_t{0.15, 0.15}, punto_t{0.15, 3.85}, punto_t{4.85, 3.85}, punto_t{4.85, 0.15}})
        l_insertar_cola(p_crea(q.x, q.y), recs[0]);
    pa_asigna_recs(recs, 1, pa, CIERTO);
    pa->angulo = M_PI / 2;
}

}   // namespace

// A point load inside a one-way panel goes down through the joist nearest
// to it, at its place along the joist; one on a beam stays on the beam.
TEST_F(Modelo, UnaCargaPuntualEnElForjadoBajaPorLaViguetaMasProxima)
{
    panyo_de_viguetas(*this);
    panyo_t *pa = (panyo_t *)l_dato(l_primero(pl_->panyos));
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = l_crear();
    for (const punto_t &q : {punto_t{0.15, 0.15}, punto_t{0.15, 3.85}, punto_t{4.85, 3.85}, punto_t{4.85, 0.15}})
        l_insertar_cola(p_crea(q.x, q.y), recs[0]);
    pa_asigna_recs(recs, 1, pa, CIERTO);
    l_insertar_cola(car_crea(p_crea(1.5, 2.0), 4.0, 2), pl_->cargasp);   // nearest joist: x = 1.45
    l_insertar_cola(car_crea(p_crea(3.0, 4.0), 1.0, 2), pl_->cargasp);   // on the beam at y = 4
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    std::vector<std::pair<const mod_barra_t *, const mod_carga_t *>> puntuales;
    for (const mod_carga_t &c : m->cargas)
        if (c.codigo == MOD_CARGA_BARRA_PUNTUAL) puntuales.push_back({&m->barras[c.elemento], &c});
    ASSERT_EQ(puntuales.size(), 2u);
    const mod_barra_t &vig = *puntuales[0].first;
    EXPECT_TRUE(vig.vigueta);
    EXPECT_NEAR(vig.xorg + vig.dxorg, 1.45, 1e-9);
    EXPECT_EQ(puntuales[0].second->v[0], 4.0);
    EXPECT_NEAR(puntuales[0].second->v[1], 2.0 - 0.15, 1e-9);   // from the joist's end at y = 0.15
    EXPECT_FALSE(puntuales[1].first->vigueta);
    EXPECT_NEAR(mod_suma_cargas(m, 1).fz, -5.0, 1e-9);
    mod_libera(m);
}

// A surface load over a one-way panel goes down through the joists under
// it, each over its spacing along its stretch inside the outline: 0.5 t/m2
// on the square 1..3 x 1..3 covers the joists at x = 1.45, 2.15 and 2.85
// over 2 m each, 3 x 2 x 0.70 x 0.5 = 2.1 t in all.
TEST_F(Modelo, UnaCargaSuperficialBajaPorLasViguetasQueCubre)
{
    panyo_de_viguetas(*this);
    carga_en_cuadrado(pl_);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    std::vector<double> xs;
    for (const mod_carga_t &c : m->cargas) {
        if (c.codigo != MOD_CARGA_BARRA_FAJA) continue;
        const mod_barra_t &b = m->barras[c.elemento];
        EXPECT_TRUE(b.vigueta);
        xs.push_back(b.xorg + b.dxorg);
        EXPECT_NEAR(c.v[0], 0.5 * 0.70, 1e-12);
        EXPECT_NEAR(c.v[1], 1.0 - 0.15, 1e-9);   // from the joist's end at y = 0.15
        EXPECT_NEAR(c.v[2], 3.0 - 0.15, 1e-9);
    }
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_NEAR(mod_suma_cargas(m, 1).fz, -2.1, 1e-9);
    mod_libera(m);
}

// A line load across a one-way panel goes down the joists whose strips it
// crosses: 1 t/m from x = 0.40 to 4.60 at y = 2 crosses the six strips of
// 0.70 m, a point load of 0.70 t on each joist at y = 2; 1 t/m along
// x = 1.60 from y = 1 to 3 lies in the strip of the joist at x = 1.45, a
// partial load of 1 t/m over its stretch.  6.2 t in all.
TEST_F(Modelo, UnaCargaLinealSobreElForjadoBajaPorLasViguetas)
{
    panyo_de_viguetas(*this);
    l_insertar_cola(carl_crea(p_crea(0.40, 2.0), p_crea(4.60, 2.0), 1.0, 2), pl_->cargasl);
    l_insertar_cola(carl_crea(p_crea(1.60, 1.0), p_crea(1.60, 3.0), 1.0, 2), pl_->cargasl);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    size_t puntuales = 0, fajas = 0;
    for (const mod_carga_t &c : m->cargas) {
        if (c.hip != 1) continue;
        const mod_barra_t &b = m->barras[c.elemento];
        EXPECT_TRUE(b.vigueta);
        if (c.codigo == MOD_CARGA_BARRA_PUNTUAL) {
            puntuales++;
            EXPECT_NEAR(c.v[0], 0.70, 1e-9);
            EXPECT_NEAR(c.v[1], 2.0 - 0.15, 1e-9);
        } else if (c.codigo == MOD_CARGA_BARRA_FAJA) {
            fajas++;
            EXPECT_NEAR(b.xorg + b.dxorg, 1.45, 1e-9);
            EXPECT_NEAR(c.v[0], 1.0, 1e-9);
            EXPECT_NEAR(c.v[1], 0.85, 1e-9);
            EXPECT_NEAR(c.v[2], 2.85, 1e-9);
        }
    }
    EXPECT_EQ(puntuales, 6u);
    EXPECT_EQ(fajas, 1u);
    EXPECT_NEAR(mod_suma_cargas(m, 1).fz, -6.2, 1e-9);
    mod_libera(m);
}

TEST_F(Modelo, CadaViguetaColocadaEsUnaBarraQueLlevaElPesoDelForjado)
{
    panyo_de_viguetas(*this);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    size_t viguetas = 0;
    std::set<uint32_t> extremosDeViga;
    for (const mod_barra_t &x : m->barras)
        if (!x.vigueta) extremosDeViga.insert({x.nudoOrg, x.nudoExt});
    for (const mod_barra_t &x : m->barras) {
        if (!x.vigueta) continue;
        viguetas++;
        SCOPED_TRACE(viguetas);
        // each joist meets the beams at nodes their bars share, its ends on
        // the faces through rigid offsets
        EXPECT_EQ(extremosDeViga.count(x.nudoOrg) + extremosDeViga.count(x.nudoExt), 2u);
        EXPECT_NEAR(x.yorg + x.dyorg, 0.15, 1e-9);
        EXPECT_NEAR(x.yext + x.dyext, 3.85, 1e-9);
    }
    EXPECT_EQ(viguetas, 6u);
    // each beam split at its six joist nodes: 7 bars a beam
    EXPECT_EQ(m->barras.size() - viguetas, 14u);
    EXPECT_EQ(m->numeros.size(), 2u + 8u + 12u);
    // own weight of the floor type (0.70 spacing, 0.12 rib, 0.30 deep,
    // 0.05 topping): (0.70 x 0.30 - 0.58 x 0.25) x 2.5 = 0.1625 t/m a joist
    // over its 3.70 m between the faces
    const double forjado = 6 * 0.1625 * 3.70;
    const mod_suma_t s = mod_suma_cargas(m, 0);
    EXPECT_NEAR(s.fz, -(4 * PESO_PILAR + 2 * PESO_VIGA_5 + forjado), 1e-9);
    mod_libera(m);
}

// Joists laid closer than 0.5 m to the one before are one bar, a band of
// at most 1 m (its joists' axes apart plus one spacing), on their mean axis:
// its ribs' width, its joists' spacings of floor weight (0.1625 t/m a joist
// of the 0.70 floor type; (0.40 x 0.30 - 0.28 x 0.25) 2.5 = 0.125 t/m of
// the 0.40 one) and loads; every joist bar fixed at its ends as the panel's
// coefficient says.
TEST_F(Modelo, LasViguetasJuntasSonUnaBandaConElEmpotramientoDelPanyo)
{
    struct caso_t {
        const char *que;
        std::vector<double> xs;
        uint8_t entre;
        std::vector<double> ejes;   // the bars' axes
        uint16_t cuantas;
        double peso;                // t/m a bar
    };
    const caso_t casos[] = {
        {"viguetas dobles", {0.75, 0.87, 2.15, 2.27, 3.55, 3.67}, 70, {0.81, 2.21, 3.61}, 2, 2 * 0.1625},
        {"cada 0.40 de dos en dos", {0.55, 0.95, 1.35, 1.75, 2.15, 2.55}, 40, {0.75, 1.55, 2.35}, 2, 2 * 0.125},
        {"cada 0.70 sueltas", {0.75, 1.45, 2.15}, 70, {0.75, 1.45, 2.15}, 1, 0.1625},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        panyo_de_viguetas(*this, c.xs, c.entre);
        panyo_t *pa = (panyo_t *)l_dato(l_primero(pl_->panyos));
        contorno_panyo(pa);
        pa->coefEmpotramiento = 50;
        // on the second joist of the first band
        l_insertar_cola(car_crea(p_crea(c.xs[1] + 0.01, 2.0), 1.0, 2), pl_->cargasp);
        hipotesis();
        modelo_t *m = genera();
        ASSERT_NE(m, nullptr);
        std::vector<double> ejes;
        for (size_t k = 0; k < m->barras.size(); k++) {
            const mod_barra_t &b = m->barras[k];
            if (!b.vigueta) continue;
            ejes.push_back(b.xorg + b.dxorg);
            EXPECT_NEAR(b.xext + b.dxext, b.xorg + b.dxorg, 1e-9);
            EXPECT_NEAR(b.b, 0.12 * c.cuantas, 1e-12);
            EXPECT_DOUBLE_EQ(b.EmpOrg, 0.5);
            EXPECT_DOUBLE_EQ(b.EmpExt, 0.5);
            for (const mod_carga_t &k2 : m->cargas)
                if (k2.destino == MOD_EN_BARRA && k2.elemento == k && k2.hip == 0) {
                    EXPECT_NEAR(k2.v[0], c.peso, 1e-9);
                }
        }
        ASSERT_EQ(ejes.size(), c.ejes.size());
        for (size_t i = 0; i < ejes.size(); i++) EXPECT_NEAR(ejes[i], c.ejes[i], 1e-9) << i;
        size_t enLaPrimera = 0;
        for (const mod_carga_t &k : m->cargas)
            if (k.hip == 1 && k.codigo == MOD_CARGA_BARRA_PUNTUAL) {
                const mod_barra_t &b = m->barras[k.elemento];
                EXPECT_TRUE(b.vigueta);
                EXPECT_NEAR(b.xorg + b.dxorg, c.cuantas > 1 ? c.ejes[0] : c.ejes[1], 1e-9);
                enLaPrimera++;
            }
        EXPECT_EQ(enLaPrimera, 1u);
        mod_libera(m);
    }
}

// A one-way panel whose joists are not laid goes down to the beams it rests
// on by strips along its joists (0.70 m spacing: 7 strips of 4.70 / 7 m
// across the 4.70 m panel), each a simply supported 3.70 m span: its own
// weight 0.1625 / 0.70 t/m2 half to each beam; 3 t at y = 1.0 (0.85 m from
// the strip's end at 0.15) 2.85 / 3.70 to the beam at y = 0 and 0.85 / 3.70
// to the one at y = 4; 1 t/m across at y = 2 and 0.5 t/m2 on the three
// strips whose axes cross 1 < x < 3 over 2 m from y = 1 to 3, half each.
// It is noted in the listing; one whose strips end on no beam is refused.
TEST_F(Modelo, UnPanyoSinViguetasBajaASusVigasPorFranjas)
{
    panyo_de_viguetas(*this, {});
    panyo_t *pa = (panyo_t *)l_dato(l_primero(pl_->panyos));
    contorno_panyo(pa);
    l_insertar_cola(car_crea(p_crea(2.5, 1.0), 3.0, 2), pl_->cargasp);
    l_insertar_cola(carl_crea(p_crea(0.40, 2.0), p_crea(4.60, 2.0), 1.0, 2), pl_->cargasl);
    carga_en_cuadrado(pl_);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    // what each beam gets, per hypothesis, as point loads
    double viga[2][2] = {{0, 0}, {0, 0}};   // [hip][beam at y = 0, y = 4]
    for (const mod_carga_t &k : m->cargas) {
        if (k.codigo != MOD_CARGA_BARRA_PUNTUAL) continue;
        const mod_barra_t &b = m->barras[k.elemento];
        EXPECT_FALSE(b.vigueta);
        viga[k.hip][b.yorg > 2.0 ? 1 : 0] += k.v[0];
    }
    const double peso = 0.1625 / 0.70 * 4.70 * 3.70, w = 4.70 / 7, S = 3 * w * 2.0 * 0.5;
    EXPECT_NEAR(viga[0][0], peso / 2, 1e-9);
    EXPECT_NEAR(viga[0][1], peso / 2, 1e-9);
    EXPECT_NEAR(viga[1][0], 3.0 * 2.85 / 3.70 + 4.2 / 2 + S / 2, 1e-9);
    EXPECT_NEAR(viga[1][1], 3.0 * 0.85 / 3.70 + 4.2 / 2 + S / 2, 1e-9);
    EXPECT_NEAR(mod_suma_cargas(m, 1).fz, -(3.0 + 4.2 + S), 1e-9);
    ASSERT_EQ(m->avisos.size(), 1u);
    const std::string s = listado_de(m);
    EXPECT_NE(s.find("AVISO El paño 1 de la planta 1 en (0.150, 0.150) no tiene viguetas colocadas"), std::string::npos) << s;
    mod_libera(m);

    // without the beam at y = 4
    TearDown();
    SetUp();
    grupos({1});
    const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1);
    preparar_grupos();
    grupo(1);
    viga_entre({{a, {0, 0}}, {b, {5, 0}}});
    pa = panyo(PANYO_UNIDIR, {}, 0.30);
    pa->entre = 70;
    pa->ancho = 12;
    contorno_panyo(pa);
    hipotesis();
    std::string err;
    EXPECT_EQ(genera(&err), nullptr);
    EXPECT_NE(err.find("El paño 1 de la planta 1, sin viguetas colocadas, no apoya en ninguna viga en ("), std::string::npos) << err;
}

TEST_F(Modelo, UnaViguetaQueNoApoyaEnUnaVigaSeNiega)
{
    grupos({1});
    const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1);
    columna(0, 4, 1);
    preparar_grupos();
    grupo(1);
    viga_entre({{a, {0, 0}}, {b, {5, 0}}});
    panyo_t *pa = panyo(PANYO_UNIDIR, {}, 0.30);
    pa->entre = 70;
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    l_insertar_cola(vt_crea(p_crea(2.0, 0.15), p_crea(2.0, 3.85), '0'), pa->viguetas);
    hipotesis();
    std::string errores;
    EXPECT_EQ(genera(&errores), nullptr);
    EXPECT_NE(errores.find("vigueta 1 del paño 1 en (2.000, 3.850)"), std::string::npos) << errores;
}

// Columns 0.60 wide and beams 0.30 wide: the panel's first and last joists
// are laid on the column faces, at x = 0.30 and 4.70, their ends at the ends
// of the beam pieces.  They rest on the columns' nodes through rigid
// offsets (the piece is not split there), the joists between split the
// beams.  Hand sums: each column 0.60 x 0.60 x 3 x 2.5 = 2.7 t, each beam
// 0.30 x 0.50 x 4.40 x 2.5 = 1.65 t between the faces, each joist 0.1625
// t/m over 3.70 m; the 4 t point load at (0.35, 2) goes to the joist at
// x = 0.30, which carries it to the two columns alone.
TEST_F(Modelo, UnaViguetaEnLaCaraDeUnPilarMasAnchoQueLaVigaApoyaEnElPilar)
{
    grupos({1});
    const uint16_t a = columna(0, 0, 1, 0.60), b = columna(5, 0, 1, 0.60), c = columna(0, 4, 1, 0.60),
                   d = columna(5, 4, 1, 0.60);
    preparar_grupos();
    grupo(1);
    viga_entre({{a, {0, 0}}, {b, {5, 0}}});
    viga_entre({{c, {0, 4}}, {d, {5, 4}}});
    panyo_t *pa = panyo(PANYO_UNIDIR, {}, 0.30);
    pa->entre = 70;
    pa->ancho = 12;
    pa->capaComp = 5;
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    const std::vector<double> xs = {0.30, 1.00, 1.70, 2.40, 3.10, 4.00, 4.70};
    for (double x : xs) l_insertar_cola(vt_crea(p_crea(x, 0.15), p_crea(x, 3.85), '0'), pa->viguetas);
    contorno_panyo(pa);
    l_insertar_cola(car_crea(p_crea(0.35, 2.0), 4.0, 2), pl_->cargasp);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    // the column nodes of the floor: the four at z = 3
    std::map<std::pair<double, double>, uint32_t> pilar;
    for (const mod_pilar_t &p : m->pilares) {
        const mod_numero_t &q = m->numeros[p.nudoExt - 1];
        pilar[{q.x, q.y}] = p.nudoExt;
    }
    ASSERT_EQ(pilar.size(), 4u);
    size_t viguetas = 0, enPilar = 0;
    const mod_barra_t *cargada = nullptr;
    for (const mod_barra_t &x : m->barras) {
        if (!x.vigueta) continue;
        viguetas++;
        const double xo = x.xorg + x.dxorg;
        SCOPED_TRACE(xo);
        EXPECT_NEAR(x.yorg + x.dyorg, 0.15, 1e-9);
        EXPECT_NEAR(x.yext + x.dyext, 3.85, 1e-9);
        EXPECT_NEAR(x.xext + x.dxext, xo, 1e-9);
        if (std::fabs(xo - 0.30) < 1e-9 || std::fabs(xo - 4.70) < 1e-9) {
            const double xp = xo < 1 ? 0.0 : 5.0;
            EXPECT_EQ(x.nudoOrg, (pilar[{xp, 0.0}]));
            EXPECT_EQ(x.nudoExt, (pilar[{xp, 4.0}]));
            EXPECT_NEAR(std::fabs(x.dxorg), 0.30, 1e-9);
            enPilar++;
        }
        if (std::fabs(xo - 0.30) < 1e-9) cargada = &x;
    }
    EXPECT_EQ(viguetas, 7u);
    EXPECT_EQ(enPilar, 2u);
    // each beam split at the five joists between the faces: 6 bars a beam
    EXPECT_EQ(m->barras.size() - viguetas, 12u);
    ASSERT_NE(cargada, nullptr);
    size_t puntuales = 0;
    for (const mod_carga_t &k : m->cargas) {
        if (k.codigo != MOD_CARGA_BARRA_PUNTUAL) continue;
        puntuales++;
        EXPECT_EQ(&m->barras[k.elemento], cargada);
        EXPECT_EQ(k.v[0], 4.0);
        EXPECT_NEAR(k.v[1], 2.0 - 0.15, 1e-9);
    }
    EXPECT_EQ(puntuales, 1u);
    const double pilares = 4 * 0.60 * 0.60 * 3.0 * 2.5, vigas = 2 * 0.30 * 0.50 * 4.40 * 2.5;
    EXPECT_NEAR(mod_suma_cargas(m, 0).fz, -(pilares + vigas + 7 * 0.1625 * 3.70), 1e-9);
    EXPECT_NEAR(mod_suma_cargas(m, 1).fz, -4.0, 1e-9);
    mod_libera(m);
}

// A flat beam takes the depth of the slab beside it, the floor's own
// depth field left at 0 as the floor groups leave it: here the one-way
// panel 0.25 deep between a flat beam and a dropped one.
TEST_F(Modelo, UnaVigaPlanaEsTanGruesaComoElForjadoQueTieneAlLado)
{
    grupos({1});
    const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1), c = columna(0, 4, 1), d = columna(5, 4, 1);
    preparar_grupos();
    grupo(1);
    pl_->canto = 0.0;
    viga_t *plana = viga(seccion(VPLANA, 0.30, 0.0), {en_planta(a, 0, 0), en_planta(b, 5, 0)});
    viga_t *descolgada = viga_entre({{c, {0, 4}}, {d, {5, 4}}});
    panyo_t *pa = panyo(PANYO_UNIDIR, {{vi_trozo_viga(0, plana), LADO_TRV_IZQ}, {vi_trozo_viga(0, descolgada), LADO_TRV_DER}},
                        0.25);
    pa->entre = 70;
    pa->ancho = 12;
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    for (double x : {1.45, 3.55}) l_insertar_cola(vt_crea(p_crea(x, 0.15), p_crea(x, 3.85), '0'), pa->viguetas);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    size_t planas = 0;
    for (const mod_barra_t &x : m->barras) {
        if (x.vigueta) continue;
        EXPECT_NEAR(x.h, x.viga == 0 ? 0.25 : 0.50, 1e-9) << "viga " << x.viga;
        if (x.viga == 0) planas++;
    }
    EXPECT_EQ(planas, 3u);   // split at the two joists
    mod_libera(m);
}

// Beam lines of no width on a waffle floor (its edge along x, a line along
// y, as a drop panel's edge lies): each bar takes the waffle's rib that
// runs along it, 0.12 along the panel's angle (x) and 0.15 across it, and
// no weight, which the slab carries; a beam line of no width between two
// solid slabs has no rib to take and is refused naming it.
TEST_F(Modelo, UnaVigaSinAnchoTomaElNervioDelReticularQueTieneAlLado)
{
    for (const int32_t tipo : {PANYO_RETICULAR, PANYO_LOSA}) {
        SCOPED_TRACE(tipo);
        de_nuevo([tipo](Modelo &t) {
            t.grupos({1});
            const uint16_t a = t.columna(0, 0, 1), b = t.columna(5, 0, 1), c = t.columna(0, 4, 1), d = t.columna(5, 4, 1);
            t.preparar_grupos();
            t.grupo(1);
            viga_t *borde = t.viga(t.seccion(VTIPO_6, 0.0), {t.en_planta(a, 0, 0), t.en_planta(b, 5, 0)});
            viga_t *linea = t.viga(t.seccion(VTIPO_6, 0.0), {t.en_planta(a, 0, 0), t.en_planta(c, 0, 4)});
            viga_t *frente = t.viga_entre({{c, {0, 4}}, {d, {5, 4}}});
            panyo_t *pa = t.panyo(tipo,
                                  {{vi_trozo_viga(0, borde), LADO_TRV_IZQ},
                                   {vi_trozo_viga(0, linea), LADO_TRV_DER},
                                   {vi_trozo_viga(0, frente), LADO_TRV_DER}},
                                  0.30);
            pa->nervios[0] = 120;
            pa->nervios[1] = 150;
        });
        std::string e;
        modelo_t *m = genera(&e);
        if (tipo == PANYO_LOSA) {
            EXPECT_EQ(m, nullptr);
            EXPECT_NE(e.find("La viga 1 (tramo 1, planta 1) no tiene ancho ni un reticular a su lado"), std::string::npos)
                << e;
            continue;
        }
        ASSERT_NE(m, nullptr) << e;
        EXPECT_EQ(e, "");
        size_t sinAncho = 0;
        for (size_t k = 0; k < m->barras.size(); k++) {
            const mod_barra_t &x = m->barras[k];
            if (x.vigueta || x.viga == 2) continue;
            SCOPED_TRACE(x.viga);
            sinAncho++;
            const double rib = x.viga == 0 ? 0.12 : 0.15;
            EXPECT_NEAR(x.b, rib, 1e-12);
            EXPECT_NEAR(x.ancho_izq_viga_flotante, rib / 2, 1e-12);
            EXPECT_NEAR(x.ancho_der_viga_flotante, rib / 2, 1e-12);
            EXPECT_NEAR(x.h, 0.30, 1e-9);
            for (const mod_carga_t &q : m->cargas) {
                if (q.destino == MOD_EN_BARRA && q.elemento == k) {
                    EXPECT_EQ(q.v[0], 0.0) << q.codigo;
                }
            }
        }
        EXPECT_EQ(sinAncho, 2u);
        mod_libera(m);
    }
}

TEST_F(Grabado, LasViguetasSeLeenDeLosFicherosComoSonEnElModelo)
{
    panyo_de_viguetas(*this);
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    std::string errores;
    ASSERT_TRUE(mod_graba(m, &rutas, &errores)) << errores;
    como_renumerado();
    const uint32_t n = (uint32_t)(m->pilares.size() + m->barras.size());
    ASSERT_EQ(elemento_abre_ficheros(), n);
    for (uint32_t i = (uint32_t)m->pilares.size(); i < n; i++) {
        elemento_t e{};
        ASSERT_TRUE(elemento_lee(i, &e)) << i;
        ASSERT_EQ(e.tipo, (uint32_t)FR_BAHORZINC);
        espera_barra(*(bahorzinc_t *)e.datos, m->barras[i - m->pilares.size()]);
        elemento_libera(&e);
    }
    elemento_cierra_ficheros();
    // the force values: the columns', then three points of five values a
    // beam bar and five a joist bar, in the bars' order; the walls' follow
    int64_t pilares = 0;
    uint16_t maxPilar = 0;
    for (const mod_pilar_t &p : m->pilares) {
        pilares += 6 * p.numPuntosEsf;
        maxPilar = std::max<uint16_t>(maxPilar, (uint16_t)(6 * p.numPuntosEsf));
    }
    const int64_t esperadas = pilares + 14 * 3 * 5 + 6 * MOD_PUNTOS_VIGUETA * 5;
    EXPECT_EQ(mod_primer_esfuerzo_muros(m), esperadas);
    front_t f{};
    fr_lee_front(&f, CIERTO, mod_lee_sismo);
    EXPECT_EQ((int64_t)f.NumEsfuerzos, esperadas);
    EXPECT_EQ(f.MaxEsfuerzos, std::max<uint16_t>(maxPilar, 5 * MOD_PUNTOS_VIGUETA));
    fr_libera_front(&f, mod_destruye_sismo);
    mod_libera(m);
}

namespace {

// The job's calculation records from the model, on one founded column of
// two floors: its start floor keeps one span (no element of its own), its
// first storey two (a band top 0.5 m under floor 1 gives a node of its
// own), its second storey one.  Numbering: level 0 part 1, foot node 2;
// level 1 part 3, node 4; the band node 5; level 2 part 6, node 7.  Three
// force points a span: the spans' first values at 0, 18 and 36.
TEST_F(Modelo, LosRegistrosDeCalculoSiguenLosTramosDelModelo)
{
    grupos({1, 1});
    const uint16_t a = columna(0, 0, 2);
    pilar_t *p = &obra()->pilar[a];
    p->tramos_gpi.numTramos = 1;
    p->tramos_gpi.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    mem_free(p->planta[0].tramos.tramo);
    p->planta[0].tramos.numTramos = 2;
    p->planta[0].tramos.tramo = (tramo_pilar_t *)mem_calloc(2, sizeof(tramo_pilar_t));
    p->planta[0].tramos.tramo[0].cota_superior = -0.5;
    preparar_grupos();
    hipotesis();
    modelo_t *m = genera();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->pilares.size(), 3u);
    std::string e;
    ASSERT_TRUE(mod_asigna_calculo(m, obra(), &e)) << e;
    EXPECT_TRUE(obra()->calculada);
    ASSERT_NE(p->calc, nullptr);
    EXPECT_EQ(p->calc->entero_1, 2u);
    EXPECT_EQ(p->calc->entero_2, 1u);
    EXPECT_EQ(p->calc->posArranques, -1);
    struct esperado_t {
        uint32_t nudo, parte;
        int32_t pos;
    };
    // span 0 the start's (the foot of the first element), 1 and 2 the first
    // storey's, 3 the second's; the part is that of the element's foot, the
    // storey's foot part for both spans of a storey
    const esperado_t esperado[] = {{2, 1, 0}, {2, 1, 0}, {5, 1, 18}, {4, 3, 36}};
    ASSERT_EQ(obtramo_num_tramos(p), 4);
    for (uint16_t t = 0; t < 4; t++) {
        SCOPED_TRACE(t);
        const calc_tramo_t *c = obtramo_calculo(p, t);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->nudo, esperado[t].nudo);
        EXPECT_EQ(c->parte, esperado[t].parte);
        EXPECT_EQ(c->posEsfuerzos, esperado[t].pos);
        EXPECT_EQ(c->numPuntosEsf, 3);
        EXPECT_EQ(c->posEnvolventes, -1);
    }
    // the groups' records: the foundation and the two groups of one level
    ASSERT_NE(obra()->calcCim, nullptr);
    EXPECT_EQ(obra()->calcCim->valor[0], 1u);
    EXPECT_EQ(obra()->grupo[0].calc->valor[0], 3u);
    EXPECT_EQ(obra()->grupo[0].calc->valor[1], 3u);   // part 3, nodes 4 and 5
    EXPECT_EQ(obra()->grupo[0].calc->valor[2], 2u);
    EXPECT_EQ(obra()->grupo[1].calc->valor[0], 6u);
    obra_libera_calculo(obra());
    mod_libera(m);
}

}   // namespace

namespace {

// The floor type T25 as the library writes it: ribs 12 every 70, 25 deep
// with a 4 cm topping, 0.30 t/m2 of own weight.
void tipo_t25()
{
    FILE *f = lc_fopen("T25.TFO", "wb", __FILE__, __LINE__);
    ASSERT_NE(f, nullptr);
    fputs("@2\r\nForjado de prueba\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.30\r\n0.30\r\n0.30\r\n25\r\n4\r\n0\r\n0\r\n", f);
    lc_fclose(f);
}

}   // namespace

// The group's dead and live loads over the whole panel, against the sums:
// the panel of 4.70 x 3.70 = 17.39 m2 between the beams' faces; its six
// joists carry 6 x 0.70 x 3.70 = 15.54 m2 of it by their spacings, so each
// takes q 0.70 x 17.39 / 15.54 t/m; a panel without joists its strips
// (4.70 / 7 wide, 3.70 long: the whole area again); a floor type that gives
// its weight (T25, 0.30 t/m2) weighs 0.30 x 17.39 in place of its ribs'
// 0.1625 t/m a joist.  A negative load is refused, naming the group.
TEST_F(Modelo, LasCargasDelGrupoCubrenLosPanyosEnterosYSumanEnElListado)
{
    enum forjado_t { VIGUETAS, FRANJAS, TIPO };
    struct caso_t {
        const char *que;
        double muertas, sobrecarga;
        forjado_t forjado;
        bool bien;
    };
    const caso_t casos[] = {
        {"sin cargas", 0.0, 0.0, VIGUETAS, true},
        {"solo cargas muertas", 0.15, 0.0, VIGUETAS, true},
        {"solo sobrecarga", 0.0, 0.20, VIGUETAS, true},
        {"las dos", 0.15, 0.20, VIGUETAS, true},
        {"las dos sin viguetas colocadas", 0.15, 0.20, FRANJAS, true},
        {"las dos con el peso del tipo", 0.15, 0.20, TIPO, true},
        {"cargas muertas negativas", -0.15, 0.20, VIGUETAS, false},
        {"sobrecarga negativa", 0.15, -0.01, VIGUETAS, false},
    };
    const double A = 4.70 * 3.70, cubierta = 6 * 0.70 * 3.70;
    const double estructura = 4 * PESO_PILAR + 2 * PESO_VIGA_5;
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        if (c.forjado == FRANJAS) panyo_de_viguetas(*this, {});
        else panyo_de_viguetas(*this);
        panyo_t *pa = (panyo_t *)l_dato(l_primero(pl_->panyos));
        contorno_panyo(pa);
        if (c.forjado == TIPO) {
            tipo_t25();
            snprintf(pa->nombre_forjado, sizeof pa->nombre_forjado, "T25");
        }
        obra()->grupo[0].cargasMuertas = c.muertas;
        obra()->grupo[0].sobrecargaUso = c.sobrecarga;
        hipotesis();
        std::string err;
        modelo_t *m = genera(&err);
        if (!c.bien) {
            EXPECT_EQ(m, nullptr);
            EXPECT_NE(err.find("El grupo 1 tiene cargas negativas"), std::string::npos) << err;
            mod_libera(m);
            continue;
        }
        ASSERT_NE(m, nullptr) << err;
        const double forjado = c.forjado == VIGUETAS ? 6 * 0.1625 * 3.70 : c.forjado == FRANJAS ? 0.1625 / 0.70 * A : 0.30 * A;
        const double G = estructura + forjado + c.muertas * A, Q = c.sobrecarga * A;
        EXPECT_NEAR(mod_suma_cargas(m, 0).fz, -G, 1e-9);
        EXPECT_NEAR(mod_suma_cargas(m, 1).fz, -Q, 1e-9);
        if (c.forjado != FRANJAS)
            for (const mod_carga_t &k : m->cargas)
                if (k.origen == MOD_ORIGEN_GRUPO) {
                    EXPECT_TRUE(m->barras[k.elemento].vigueta);
                    EXPECT_NEAR(k.v[0], (k.hip == 0 ? c.muertas : c.sobrecarga) * 0.70 * A / cubierta, 1e-12);
                }
        // the listing: the floor's area and loads, each hypothesis' sum
        const std::string s = listado_de(m);
        char t[256];
        snprintf(t, sizeof t, "PLANTA 1 (grupo 1): superficie %.4f m2, cargas muertas %.4f t/m2, sobrecarga de uso %.4f t/m2\r\n",
                 A, c.muertas, c.sobrecarga);
        EXPECT_NE(s.find(t), std::string::npos) << s;
        snprintf(t, sizeof t, "  HIPOTESIS 2: grupo %.4f t, peso propio 0.0000 t, dibujadas 0.0000 t, suma %.4f t\r\n", Q, Q);
        EXPECT_NE(s.find(t), std::string::npos) << s;
        snprintf(t, sizeof t, "TOTAL HIPOTESIS 1: grupo %.4f t, peso propio %.4f t, dibujadas 0.0000 t, suma %.4f t\r\n",
                 c.muertas * A, estructura + forjado, G);
        EXPECT_NE(s.find(t), std::string::npos) << s;
        EXPECT_NE(s.find(c.forjado == TIPO ? "peso propio del forjado: el de su tipo en 1 paños"
                                           : "peso propio del forjado: nervios y capa de compresión en 1 paños"),
                  std::string::npos)
            << s;
        mod_libera(m);
    }
}
