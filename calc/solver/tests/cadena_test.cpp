// A small job with one shear wall through the pre-processor's model, the
// renumbering step and the solver: the wall's panels solved as
// sub-structures stand in equilibrium with the floors' wind and the
// wall's weight; a basement wall meshed into the general model stands in
// equilibrium with its weight and the earth's thrust.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cargas.h"
#include "elemento.h"
#include "galend.h"
#include "grabamod.h"
#include "modelo.h"
#include "noltra.h"
#include "obcarpil.h"
#include "prueba_modelo.h"
#include "prueba_muro_sotano.h"
#include "prueba_obra.h"
#include "velkfrnt.h"
#include "vientop.h"

namespace {

// The model written (with the result paths, or none), renumbered and
// solved; false with the reason in *e.
bool calcula(const modelo_t *m, const mod_rutas_t *rutas, gal_solucion_t *s, std::string *e)
{
    if (!mod_graba(m, rutas, e)) return false;
    const nol_salidas_t sal = {ELEM_FICH_DAT,       "/usr/VELK/FRONT/POS.V3D", "/usr/VELK/FRONT/NELEM.V3D",
                               "/usr/VELK/FRONT/USOS.V3D", "/usr/VELK/FRONT/LIM.V3D", "/usr/VELK/FRONT/PARAMETR.FRT"};
    if (!nol_convierte(&sal, e, NULL)) return false;
    gal_opciones_t op{};
    op.memoria = 0.5;
    op.lee_sismo = mod_lee_sismo;
    op.destruye_sismo = mod_destruye_sismo;
    return gal_calcula(&op, s, e);
}

// A wall 4 m long along X on the foundation and two floors of 3 m, the
// wind along X and Y on 10 m wide floors.
class Cadena : public PruebaModelo {
protected:
    void SetUp() override
    {
        PruebaModelo::SetUp();
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
        obra()->viento.viento = VNT_RSA;
        obra()->viento.viento_x = obra()->viento.viento_y = CIERTO;
        obra()->viento.coef_mas_x = obra()->viento.coef_menos_x = 1.0;
        obra()->viento.coef_mas_y = obra()->viento.coef_menos_y = 1.0;
        grupos({1, 1});
        prueba_pantalla_recta(obra(), "M1", 0.0, 4.0, 0.0, 0, 2);
        for (uint16_t n = 0; n < obra()->numPlantas; n++) obra()->planta[n].anchoVientoX = obra()->planta[n].anchoVientoY = 10.0;
        hipotesis();
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
    }
    void TearDown() override
    {
        elemento_registra_sismo(NULL, NULL);
        PruebaModelo::TearDown();
    }
    std::vector<planta_uni_t *> grupos_;
};

}   // namespace

TEST_F(Cadena, ElMuroComoSubestructurasEquilibraElVientoYSuPeso)
{
    std::string e;
    modelo_t *m = mod_genera(obra(), grupos_.data(), &e);
    ASSERT_NE(m, nullptr) << e;
    const mod_rutas_t rutas = {"C:\\OBRAS\\MURO.TMP\\MURO.EHP", "C:\\OBRAS\\MURO.TMP\\MURO.EPG", NULL, NULL, NULL};
    gal_solucion_t s{};
    ASSERT_TRUE(calcula(m, &rutas, &s, &e)) << e;
    ASSERT_EQ(s.subestructuras.size(), 2u);
    ASSERT_EQ(s.usos.size(), 2u);
    ASSERT_GE(s.F, 4);
    // the foundation part takes every horizontal force, the foot row's
    // nodes the weight
    const uint32_t base = m->partesNivel[0];
    for (uint16_t h : {(uint16_t)0, (uint16_t)2, (uint16_t)3}) {
        const mod_suma_t c = mod_suma_cargas(m, h);
        SCOPED_TRACE(h);
        const double escala = std::fabs(c.fx) + std::fabs(c.fy) + std::fabs(c.fz) + 1.0;
        EXPECT_NEAR(gal_reaccion(&s, h, 3 * (base - 1) + 1), -c.fx, 1e-8 * escala);
        EXPECT_NEAR(gal_reaccion(&s, h, 3 * (base - 1) + 2), -c.fy, 1e-8 * escala);
        double Rz = 0;
        for (uint32_t g : s.fijos)
            if (g != 3 * (base - 1) + 1 && g != 3 * (base - 1) + 2 && g != 3 * (base - 1) + 3 && (g - 1) % 3 == 0)
                Rz += gal_reaccion(&s, h, g);
        EXPECT_NEAR(Rz, -c.fz, 1e-8 * escala);
        // the wall's foot cut (global record 0) carries it all: -Qx, Qy, N
        double v[6];
        gal_esfuerzo_global(&s, h, 0, v);
        EXPECT_NEAR(v[2], -c.fx, 1e-8 * escala);
        EXPECT_NEAR(v[1], c.fy, 1e-8 * escala);
        EXPECT_NEAR(v[0], -c.fz, 1e-8 * escala);
    }
    EXPECT_GT(mod_suma_cargas(m, 2).fx, 0.0);
    // the result files of the two panels: DSS sized per panel and use
    ASSERT_TRUE(gal_graba_resultados_sst(&s, "\\usr\\VELK\\FRONT\\MURO.DES", "\\usr\\VELK\\FRONT\\MURO.EHP",
                                         "\\usr\\VELK\\FRONT\\MURO.EPG", "\\usr\\VELK\\FRONT\\MURO.DSS", &e))
        << e;
    uint64_t dss = 0, ehp = s.front.NumEsfuerzos;
    for (const gal_subestructura_t &b : s.subestructuras) {
        dss += 8ull * b.numVar * b.numUsos * s.numHipTotal;
        ehp += (uint64_t)b.numEsf * b.numUsos;
    }
    EXPECT_EQ(std::filesystem::file_size(unidad.en("usr/VELK/FRONT/MURO.DSS")), dss);
    EXPECT_EQ(std::filesystem::file_size(unidad.en("usr/VELK/FRONT/MURO.EHP")), 8ull * ehp * s.numHipTotal);
    gal_libera(&s);
    mod_libera(m);
}

// A basement wall 5 m long along X over two storeys of 3 m, a drained fill
// of 2 t/m3 and 30 degrees up to 4.5 m on its left face in the live-load
// case: its at-rest thrust 0.5 2 4.5^2 / 2 5 = 50.625 t along -Y goes to the
// foundation part, its weight 0.30 5 6 2.5 = 22.5 t to the foot row.
TEST_F(PruebaModelo, ElMuroDeSotanoEquilibraSuPesoYElEmpujeDelTerreno)
{
    elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    grupos({1, 1});
    obra()->nombre = cad_duplica("\\OBRAS\\SOTANO.Q8E");   // a job with walls is a named one
    obra()->titulo_1 = cad_duplica("SOTANO");
    obra()->cotaCim = 0.0;
    muro_t *mu = prueba_muro_sotano(obra(), punto_t{0, 0}, punto_t{5, 0}, 2, 0.20, 0.10);
    hipotesis();
    empmu_pon_indices(mu->empujes, prueba_empuje_relleno(obra(), 1, 4.5, 2.0, 30.0), EMPMU_NINGUNO);
    std::vector<planta_uni_t *> grupos(obra()->numGrupos + 1u, nullptr);
    std::string e;
    modelo_t *m = mod_genera(obra(), grupos.data(), &e);
    ASSERT_NE(m, nullptr) << e;
    gal_solucion_t s{};
    ASSERT_TRUE(calcula(m, NULL, &s, &e)) << e;
    const uint32_t base = m->partesNivel[0];
    const double esperado[2][3] = {{0.0, 0.0, 22.5}, {0.0, 50.625, 0.0}};   // Rx, Ry, vertical
    for (uint16_t h = 0; h < 2; h++) {
        SCOPED_TRACE(h);
        double Rz = 0;
        for (uint32_t g : s.fijos)
            if (g != 3 * (base - 1) + 1 && g != 3 * (base - 1) + 2 && g != 3 * (base - 1) + 3 && (g - 1) % 3 == 0)
                Rz += gal_reaccion(&s, h, g);
        EXPECT_NEAR(gal_reaccion(&s, h, 3 * (base - 1) + 1), esperado[h][0], 1e-8);
        EXPECT_NEAR(gal_reaccion(&s, h, 3 * (base - 1) + 2), esperado[h][1], 1e-8);
        EXPECT_NEAR(Rz, esperado[h][2], 1e-8);
    }
    gal_libera(&s);
    mod_libera(m);
    elemento_registra_sismo(NULL, NULL);
}

// A shear wall 4 m long on the second storey only, standing on a 0.30 x
// 0.50 beam between two columns on the first floor: its weight 0.30 4 3
// 2.5 = 9 t reaches the columns' feet through the beam, with the beam's
// 3.7 m x 0.375 t/m and the columns' own 2 x 0.09 6 2.5 t.
TEST_F(PruebaModelo, LaPantallaSobreUnaVigaLlegaALosPilaresPorLaViga)
{
    elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    grupos({1, 1});
    const uint16_t a = columna(0, 0, 2), b = columna(4, 0, 2);
    prueba_pantalla_recta(obra(), "M1", 0.0, 4.0, 0.0, 1, 2);
    hipotesis();
    std::vector<planta_uni_t *> grupos(obra()->numGrupos + 1u, nullptr);
    grupos[1] = planta_de_grupo(1);
    viga(seccion(VPLANA, 0.30, 0.50), {en_planta(a, 0, 0), en_planta(b, 4, 0)});
    std::string e;
    modelo_t *m = mod_genera(obra(), grupos.data(), &e);
    ASSERT_NE(m, nullptr) << e;
    gal_solucion_t s{};
    ASSERT_TRUE(calcula(m, NULL, &s, &e)) << e;
    // the columns' feet are nodes 2 and 3: their vertical reactions
    const double R = gal_reaccion(&s, 0, 3 * (2 - 1) + 1) + gal_reaccion(&s, 0, 3 * (3 - 1) + 1);
    EXPECT_NEAR(R, 9.0 + 3.7 * 0.30 * 0.50 * 2.5 + 2 * 0.09 * 6.0 * 2.5, 1e-8);
    EXPECT_NEAR(gal_reaccion(&s, 0, 3 * (2 - 1) + 1), gal_reaccion(&s, 0, 3 * (3 - 1) + 1), 1e-8);   // symmetric
    gal_libera(&s);
    mod_libera(m);
    elemento_registra_sismo(NULL, NULL);
}

// A basement wall 0.30 thick and 4 m long on the second storey only: its
// weight 0.30 4 3 2.5 = 9 t reaches the foundation through what it stands
// on.  On a 0.30 x 0.50 beam between two columns of the first floor it
// reaches the columns' feet with the beam's 3.7 m x 0.375 t/m and the
// columns' own 2 x 0.09 6 2.5 t; on a wall of the first storey (0.30, 5 m,
// 11.25 t) it reaches that wall's foot row.
TEST_F(PruebaModelo, UnMuroQueNoNaceEnLaCimentacionLlegaAEllaPorLoQueLoLleva)
{
    for (bool sobreViga : {true, false}) {
        SCOPED_TRACE(sobreViga ? "sobre una viga" : "sobre un muro");
        TearDown();
        SetUp();
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
        grupos({1, 1});
        obra()->nombre = cad_duplica("\\OBRAS\\SOTANO.Q8E");   // a job with walls is a named one
        obra()->titulo_1 = cad_duplica("SOTANO");
        obra()->cotaCim = 0.0;
        std::vector<planta_uni_t *> grupos(obra()->numGrupos + 1u, nullptr);
        double esperado = 9.0;
        uint16_t a = 0, b = 0;
        if (sobreViga) {
            a = columna(0, 0, 2), b = columna(4, 0, 2);
            esperado += 3.7 * 0.30 * 0.50 * 2.5 + 2 * 0.09 * 6.0 * 2.5;
        } else {
            prueba_muro_sotano(obra(), punto_t{-0.5, 0}, punto_t{4.5, 0}, 1);
            esperado += 0.30 * 5.0 * 3.0 * 2.5;
        }
        muro_t *mu = mur_crea_defecto(1, 2, obra());
        mu->id = mur_id_libre(obra()->muros);
        mur_puntos_orientados(punto_t{0, 0}, punto_t{4, 0}, mu);
        mu->datosPlantas[0].anchoIzq = mu->datosPlantas[0].anchoDer = 0.15;
        arr_AnyadirPuntero(obra()->muros, mu);
        hipotesis();
        if (sobreViga) {
            grupos[1] = planta_de_grupo(1);
            viga(seccion(VPLANA, 0.30, 0.50), {en_planta(a, 0, 0), en_planta(b, 4, 0)});
        }
        std::string e;
        modelo_t *m = mod_genera(obra(), grupos.data(), &e);
        ASSERT_NE(m, nullptr) << e;
        gal_solucion_t s{};
        ASSERT_TRUE(calcula(m, NULL, &s, &e)) << e;
        const uint32_t base = m->partesNivel[0];
        double Rz = 0;
        for (uint32_t g : s.fijos)
            if ((g - 1) / 3 != base - 1 && (g - 1) % 3 == 0) Rz += gal_reaccion(&s, 0, g);
        EXPECT_NEAR(Rz, esperado, 1e-8);
        if (sobreViga) {   // symmetric
            EXPECT_NEAR(gal_reaccion(&s, 0, 3 * (2 - 1) + 1), gal_reaccion(&s, 0, 3 * (3 - 1) + 1), 1e-8);
        }
        gal_libera(&s);
        mod_libera(m);
        elemento_registra_sismo(NULL, NULL);
    }
}

// The same basement wall of two storeys with 2 t/m from x = 1 to 4 and
// 3 t at x = 2.3 on its own beam of the first floor: the connection bars
// of its floor row hand the 9 t to the wall, and its foot row carries them
// with its 22.5 t.
TEST_F(PruebaModelo, LasCargasSobreLaVigaDelMuroLleganASuPie)
{
    elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    grupos({1, 1});
    obra()->nombre = cad_duplica("\\OBRAS\\SOTANO.Q8E");   // a job with walls is a named one
    obra()->titulo_1 = cad_duplica("SOTANO");
    obra()->cotaCim = 0.0;
    prueba_muro_sotano(obra(), punto_t{0, 0}, punto_t{5, 0}, 2, 0.20, 0.10);
    hipotesis();
    std::vector<planta_uni_t *> grupos(obra()->numGrupos + 1u, nullptr);
    grupos[1] = planta_de_grupo(1);
    l_insertar_cola(carl_crea(p_crea(1, 0), p_crea(4, 0), 2.0, 1), grupos[1]->cargasl);
    l_insertar_cola(car_crea(p_crea(2.3, 0), 3.0, 1), grupos[1]->cargasp);
    std::string e;
    modelo_t *m = mod_genera(obra(), grupos.data(), &e);
    ASSERT_NE(m, nullptr) << e;
    ASSERT_FALSE(m->barras.empty());
    gal_solucion_t s{};
    ASSERT_TRUE(calcula(m, NULL, &s, &e)) << e;
    const uint32_t base = m->partesNivel[0];
    double Rz = 0;
    for (uint32_t g : s.fijos)
        if ((g - 1) / 3 != base - 1 && (g - 1) % 3 == 0) Rz += gal_reaccion(&s, 0, g);
    EXPECT_NEAR(Rz, 22.5 + 6.0 + 3.0, 1e-8);
    gal_libera(&s);
    mod_libera(m);
    elemento_registra_sismo(NULL, NULL);
}

namespace {

// Small jobs through the whole chain, each load read back by the solver
// from the element files: the reactions stand against the loads where
// they were put (a node's moment in its rotations, a load off a column's
// centre in the moments at its foot, a panel's weight at its beams, the
// seismic forces with their eccentricities at the foundation part).
class Equilibrio : public PruebaModelo {
public:
    ~Equilibrio() override { elemento_registra_sismo(NULL, NULL); }
    std::vector<planta_uni_t *> grupos_;
    modelo_t *m_ = nullptr;
    gal_solucion_t s_{};
    // A portal: columns at x = 0 and 5 with a 0.30 x 0.50 beam between them.
    void portico()
    {
        grupos({1});
        const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1);
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
        grupos_[1] = planta_de_grupo(1);
        viga(seccion(VPLANA, 0.30, 0.50), {en_planta(a, 0, 0), en_planta(b, 5, 0)});
    }
    void pilar_solo()
    {
        grupos({1});
        columna(0, 0, 1);
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
        grupos_[1] = planta_de_grupo(1);
    }
    void resuelve()
    {
        hipotesis();
        std::string e;
        m_ = mod_genera(obra(), grupos_.data(), &e);
        ASSERT_NE(m_, nullptr) << e;
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
        ASSERT_TRUE(calcula(m_, NULL, &s_, &e)) << e;
    }
    // The reactions of hypothesis h at the fixed freedom k (1 w, 2 rx, 3 ry)
    // of every node, and at the foundation part's k (1 ux, 2 uy, 3 rz).
    double reaccion_nudos(uint16_t h, unsigned k)
    {
        const uint32_t base = m_->partesNivel[0];
        double r = 0;
        for (uint32_t g : s_.fijos)
            if ((g - 1) / 3 != base - 1 && (g - 1) % 3 == k - 1) r += gal_reaccion(&s_, h, g);
        return r;
    }
    double reaccion_base(uint16_t h, unsigned k) { return gal_reaccion(&s_, h, 3 * (m_->partesNivel[0] - 1) + k); }
    void libera()
    {
        gal_libera(&s_);
        mod_libera(m_);
        m_ = nullptr;
        s_ = gal_solucion_t{};
    }
};

const double PESO_PILAR = 0.30 * 0.30 * 3.0 * 2.5;

void carga_pilar(obra_t *o, uint16_t i, uint16_t cce, int32_t tipo, double valor)
{
    pilar_t *p = &o->pilar[i];
    obcarpil_asigna_carga_vert(&p->numCargasVert, (carga_vert_pilar_t **)&p->cargaVert, cce, 2, valor, tipo);
}

}   // namespace

// A lone column, turned 30 degrees, with 10 t, Mx 1.5 and My -0.8 t m at
// its head: its foot takes them back, -Mx and -My in its rotations.  4 t in
// the live case at (0.05, 0.10) inside its section: Mx = 0.10 (-4), My =
// -0.05 (-4).
TEST_F(Equilibrio, LasCargasDelPilarLleganASuPieConSusMomentos)
{
    pilar_solo();
    obra()->pilar[0].giro = M_PI / 6;
    carga_pilar(obra(), 0, 0, CARGA_N, 10.0);
    carga_pilar(obra(), 0, 0, CARGA_MX, 1.5);
    carga_pilar(obra(), 0, 0, CARGA_MY, -0.8);
    l_insertar_cola(car_crea(p_crea(0.05, 0.10), 4.0, 2), grupos_[1]->cargasp);
    resuelve();
    ASSERT_NE(m_, nullptr);
    EXPECT_NEAR(reaccion_nudos(0, 1), 10.0 + PESO_PILAR, 1e-8);
    EXPECT_NEAR(reaccion_nudos(0, 2), -1.5, 1e-8);
    EXPECT_NEAR(reaccion_nudos(0, 3), 0.8, 1e-8);
    EXPECT_NEAR(reaccion_nudos(1, 1), 4.0, 1e-8);
    EXPECT_NEAR(reaccion_nudos(1, 2), 0.4, 1e-8);
    EXPECT_NEAR(reaccion_nudos(1, 3), -0.2, 1e-8);
    libera();
}

// The portal with a moment Mx 2 t m and no axial load at column A's head
// (a load on the beam's node there) and a torque of 0.5 t m at B's: all at
// y = 0, so the feet's rotations about X take -2 and the foundation part
// the torque.
TEST_F(Equilibrio, UnMomentoSinAxilYUnTorsorLleganALaCimentacion)
{
    portico();
    carga_pilar(obra(), 0, 1, CARGA_MX, 2.0);
    carga_pilar(obra(), 1, 1, CARGA_T, 0.5);
    resuelve();
    ASSERT_NE(m_, nullptr);
    EXPECT_NEAR(reaccion_nudos(1, 1), 0.0, 1e-8);
    EXPECT_NEAR(reaccion_nudos(1, 2), -2.0, 1e-8);
    EXPECT_NEAR(reaccion_base(1, 3), -0.5, 1e-8);
    libera();
}

// Code 3, two X hypotheses at +-0.2 m, 0.10 on the portal's floor: the
// beam's blocks and the columns' end loads push 0.10 W along X (W the beam
// and the columns' upper halves), and the foundation part takes the torque
// 0.10 W (0 + e) of each line of action.
TEST_F(Equilibrio, ElSismoDeLosBloquesLlegaALaCimentacionConSuExcentricidad)
{
    datsismo_t *sis = obra()->sismo;
    sis->sismo = SIS_COEF_PL;
    sis->sismo_x = CIERTO;
    sis->sismo_y = FALSO;
    sis->sismo_coef.dos_hipotesis_x = CIERTO;
    portico();
    obra()->planta[0].sismo->coef_x = 0.10;
    obra()->planta[0].sismo->excent1_x = 0.2;
    obra()->planta[0].sismo->excent2_x = -0.2;
    resuelve();
    ASSERT_NE(m_, nullptr);
    const double W = 0.30 * 0.50 * 4.70 * 2.5 + PESO_PILAR;
    for (uint16_t h : {(uint16_t)2, (uint16_t)3}) {
        SCOPED_TRACE(h);
        const double e = h == 2 ? 0.2 : -0.2;
        EXPECT_NEAR(mod_suma_cargas(m_, h).fx, 0.10 * W, 1e-9);
        EXPECT_NEAR(reaccion_base(h, 1), -0.10 * W, 1e-8);
        EXPECT_NEAR(reaccion_base(h, 3), 0.10 * W * e, 1e-8);
    }
    libera();
}
