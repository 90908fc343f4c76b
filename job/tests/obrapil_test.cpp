// Tests of the columns of the job: references, the default column, insert,
// move and delete with their points, the section geometry, the label
// factors and the span kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "obra_fixture.h"
#include "obracond.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "pilares.h"
#include "prueba_miembro.h"
#include "prueba_pilar.h"
#include "velkspy.h"
#include "velkstr.h"

class ObraPilares : public PruebaObra {
protected:
    ObraPilares() : PruebaObra("obrapil (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1, 2, 1, 3});
        o.datosPlanosEstr->numPlanosCargasCim = 2;
        for (int i = 0; i < 6; i++) prueba_anyade_punto(o.puntos, 1.0 + i, 2.0 * i);
    }
    void TearDown() override
    {
        INVARIANTES(o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // Inserts a default column named ref on point punto; its index.
    uint16_t inserta(const char *ref, uint16_t punto)
    {
        pilar_t p;
        obra_pilar_defecto(&o, &p);
        if (ref != nullptr) {
            cad_libera(p.ref);
            p.ref = cad_duplica(ref);
        }
        uint16_t i = obra_inserta_pilar(&o, &p, punto);
        obra_libera_pilar(&p, NULL);
        return i;
    }
    obra_t o;
};

TEST_F(ObraPilares, ElPilarPorDefecto)
{
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    EXPECT_STREQ(p.ref, "P1");
    EXPECT_EQ(p.punto, OBRA_NINGUNO);
    EXPECT_EQ(p.cimentacion_o_apeo, 'C');
    EXPECT_EQ(p.gpi, 0);
    EXPECT_EQ(p.gpf, 3);   // the top group holds three floors: the highest of one below it
    EXPECT_EQ(p.primeraPlanta, 0);
    EXPECT_EQ(p.numPlantas, 4);
    EXPECT_TRUE(obra_pilar_valido(&o, &p));
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        double L, R, B, T;
        obra_extension_planta_pilar(&o, &p.planta[k], &L, &R, &B, &T);
        EXPECT_DOUBLE_EQ(L + R, 0.30);
        EXPECT_EQ(p.planta[k].tramos.numTramos, 1);
        EXPECT_EQ(p.planta[k].tramos.tramo[0].cota_inferior, TRAMO_COTA_SIN_ASIGNAR);
        EXPECT_EQ(p.planta[k].coef[3], 1.0);
    }
    ASSERT_NE(p.desplRotulos, nullptr);
    EXPECT_EQ(p.desplRotulos[1][0], 1.01);
    EXPECT_EQ(p.desplRotulos[1][5], 1.01);
    EXPECT_EQ(p.desplRotulos[1][2], -1.01);
    EXPECT_EQ(p.tipo_tramo_apoyo_gpi, TRAMO_PILAR_ULTIMO);
    obra_libera_pilar(&p, NULL);
}

TEST_F(ObraPilares, ReferenciasPorDefectoSaltanLasUsadas)
{
    inserta(nullptr, 0);                  // P1
    EXPECT_STREQ(o.pilar[0].ref, "P1");
    inserta("P3", 1);
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    EXPECT_STREQ(p.ref, "P2");
    obra_libera_pilar(&p, NULL);
    inserta("P2", 2);
    obra_pilar_defecto(&o, &p);
    EXPECT_STREQ(p.ref, "P4");            // P2 and P3 are used
    obra_libera_pilar(&p, NULL);
    EXPECT_FALSE(obra_referencia_valida(&o, "P3", CIERTO, -1));
    EXPECT_TRUE(obra_referencia_valida(&o, "P3", CIERTO, 1));   // its own
    EXPECT_FALSE(obra_referencia_valida(&o, "P3", FALSO, 0));   // a wall may not take it
    EXPECT_FALSE(obra_referencia_valida(&o, "   ", CIERTO, -1));
    EXPECT_TRUE(obra_referencia_valida(&o, "p3", CIERTO, -1));
    // A reference with no next one within the field restarts from P1.
    char *r = obra_referencia_defecto(&o, "99999", 5);
    EXPECT_STREQ(r, "P4");
    cad_libera(r);
}

// The fallback reference is the column-entry mode's when it is registered,
// "P1" while it is not: the first column, the first wall and the restart of
// a full reference all take it.
TEST_F(ObraPilares, LaReferenciaDeArranqueEsLaDelModoRegistrado)
{
    const entpil_servicios_t antes = *entpil_servicios();
    struct {
        const char *(*ref)(void);
        const char *esperada, *tras_99999;
    } casos[] = {{nullptr, "P1", "P2"}, {[]() -> const char * { return "C7"; }, "C7", "C8"}};
    for (const auto &c : casos) {
        entpil_servicios_t s = antes;
        s.pilar_ref_defecto = c.ref;
        entpil_registra_servicios(&s);
        pilar_t p;
        obra_pilar_defecto(&o, &p);
        EXPECT_STREQ(p.ref, c.esperada);
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        EXPECT_STREQ(u.pantUsada.ref, c.esperada);
        cad_libera(u.pantUsada.ref);   // the job has no wall type to free it with
        mem_free(u.pantUsada.desplRotulos);
        const uint16_t i = obra_inserta_pilar(&o, &p, 0);
        obra_libera_pilar(&p, NULL);
        char *r = obra_referencia_defecto(&o, "99999", 5);
        EXPECT_STREQ(r, c.tras_99999) << c.esperada;   // its own reference is taken
        cad_libera(r);
        obra_borra_pilar(&o, i);
    }
    entpil_registra_servicios(&antes);
}

TEST_F(ObraPilares, InsertarMoverYBorrarLlevanSuPunto)
{
    uint16_t a = inserta("A", 0);
    inserta("B", 1);
    EXPECT_TRUE(prueba_punto_asociado(o.puntos, 0, 3));
    EXPECT_FALSE(prueba_punto_asociado(o.puntos, 0, 4));
    EXPECT_FALSE(obra_se_puede_introducir_pilar_en_punto(&o, 0));
    // The old point is a contour's vertex: it stays, unmarked.
    obra_inserta_contorno(&o, "C");
    obra_anyade_vertice_contorno(&o, (uint16_t)(o.numContornos - 1), 0);
    obra_mueve_pilar(&o, a, 4);
    INVARIANTES(o);
    EXPECT_EQ(o.pilar[a].punto, 4);
    for (uint16_t g = 0; g <= 4; g++) EXPECT_FALSE(prueba_punto_asociado(o.puntos, 0, g));
    // Deleting B releases point 1: every higher index drops.
    uint16_t n = o.puntos->PunBase.numero;
    obra_borra_pilar(&o, 1);
    INVARIANTES(o);
    EXPECT_EQ(o.numPilares, 1);
    EXPECT_EQ(o.puntos->PunBase.numero, n - 1);
    EXPECT_EQ(o.pilar[0].punto, 3);
    EXPECT_EQ(o.contorno[0].punto[0], 0);
    obra_borra_pilar(&o, 0);
    EXPECT_EQ(o.pilar, nullptr);
    EXPECT_EQ(o.puntos->PunBase.numero, n - 2);
}

TEST_F(ObraPilares, PuntosDeFijacionConGiro)
{
    uint16_t i = inserta("A", 2);   // point (3, 4)
    pilar_t &p = o.pilar[i];
    // An angle of unequal legs: its centroid is off the middle both ways.
    const uint16_t serie = prueba_anyade_serie_por_defecto(&o.datosRes.series_perfiles, DEFPERF_ANGULAR_LAMINADO, "L");
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        descpiez_libera(p.planta[k].pieza, o.datosRes.series_perfiles);
        p.planta[k].pieza = prueba_pieza_acero(o.datosRes.series_perfiles, serie, 0);
    }
    p.dat_placa_anclaje = prueba_placa();
    double L, R, B, T;
    descpiez_distancias_bordes(p.planta[0].pieza, o.datosRes.series_perfiles, &R, &L, &T, &B);
    ASSERT_GT(std::fabs(R - L), 0.001);
    ASSERT_GT(std::fabs(T - B), 0.001);
    const double offs[9][2] = {{0, 0}, {L, B}, {-R, B}, {L, -T}, {-R, -T}, {0, B}, {-R, 0}, {0, -T}, {L, 0}};
    p.desplazamiento_x = 0.05;
    p.desplazamiento_y = -0.02;
    for (double giro : {0.0, 0.7}) {
        p.giro = giro;
        for (int32_t f = 0; f <= 8; f++) {
            p.fijacion = f;
            double x, y;
            obra_centro_pilar_planta(&o, i, 1, &x, &y);
            double u = offs[f][0] + 0.05, v = offs[f][1] - 0.02;
            EXPECT_NEAR(x, 3.0 + u * std::cos(giro) - v * std::sin(giro), 1e-12) << f;
            EXPECT_NEAR(y, 4.0 + u * std::sin(giro) + v * std::cos(giro), 1e-12) << f;
            // The corners of a storey above the first: (-L,-B) (R,-B) (R,T) (-L,T) about the centre.
            double cx[4], cy[4];
            obra_esquinas_pilar_planta(&o, i, 1, cx, cy);
            const double cu[4] = {-L, R, R, -L}, cv[4] = {-B, -B, T, T};
            for (int k = 0; k < 4; k++) {
                EXPECT_NEAR(cx[k], x + cu[k] * std::cos(giro) - cv[k] * std::sin(giro), 1e-12);
                EXPECT_NEAR(cy[k], y + cu[k] * std::sin(giro) + cv[k] * std::cos(giro), 1e-12);
            }
            // The first storey of a steel column takes its anchorage zone,
            // by default 0.1 beyond the section on every side.
            double L0, R0, B0, T0;
            obra_extension_pilar(&o, i, 0, CIERTO, &L0, &R0, &B0, &T0);
            EXPECT_NEAR(R0, R + 0.1, 1e-12);
            EXPECT_NEAR(L0, L + 0.1, 1e-12);
            EXPECT_NEAR(T0, T + 0.1, 1e-12);
            EXPECT_NEAR(B0, B + 0.1, 1e-12);
            double gx, gy;
            obra_centro_geometrico_pilar_planta(&o, i, 1, FALSO, &gx, &gy);
            double du = (R - L) / 2, dv = (T - B) / 2;
            EXPECT_NEAR(gx, x + du * std::cos(giro) - dv * std::sin(giro), 1e-12);
        }
    }
    // Fixing point 1 (the -x, -y corner) and no turn: L right and B above.
    p.giro = 0;
    p.fijacion = 1;
    p.desplazamiento_x = p.desplazamiento_y = 0;
    double x, y;
    obra_centro_pilar_planta(&o, i, 1, &x, &y);
    EXPECT_NEAR(x - 3.0, L, 1e-12);
    EXPECT_NEAR(y - 4.0, B, 1e-12);
}

TEST_F(ObraPilares, FactoresDeRotulos)
{
    // Label factor 1.5 on the right: 0.5 m beyond the right edge; -0.5:
    // halfway to the left edge plus the margin on that side.
    double x, y;
    obra_posicion_rotulo(0, 0, 0, 0.2, 0.3, 0.1, 0.4, 1.5, -0.5, &x, &y);
    EXPECT_NEAR(x, 0.3 + 0.5, 1e-12);
    EXPECT_NEAR(y, -0.05, 1e-12);
    uint16_t i = inserta("A", 1);
    o.pilar[i].giro = 0.4;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> f(-3.0, 3.0);
    for (int k = 0; k < 200; k++) {
        double fx = f(gen), fy = f(gen), px, py, gx, gy;
        obra_posicion_rotulo_pilar(&o, i, fx, fy, 0.05, &px, &py);
        obra_factores_rotulo_pilar(&o, i, px, py, 0.05, &gx, &gy);
        EXPECT_NEAR(gx, fx, 1e-9);
        EXPECT_NEAR(gy, fy, 1e-9);
    }
    // A side of no extent gives factor 0, never a NaN.
    double fx, fy;
    obra_factores_rotulo(0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, &fx, &fy);
    EXPECT_EQ(fx, 0.0);
    EXPECT_EQ(fy, 0.0);
    obra_factores_rotulo(0, 0, 0, 0.2, 0.0, 0.0, 0.3, 0.0, -0.1, &fx, &fy);
    EXPECT_FALSE(std::isnan(fx));
    EXPECT_FALSE(std::isnan(fy));
}

TEST_F(ObraPilares, TiposDeTramo)
{
    struct {
        uint16_t i, n;
        double inf, sup;
        int32_t tipo;
    } casos[] = {
        {0, 2, 1.0, 2.0, TRAMO_PILAR_DISTINTO},        {0, 2, 1.0, 1.00004, TRAMO_PILAR_FICTICIO},
        {1, 2, 1.0, 1.0, TRAMO_PILAR_ULTIMO},          {0, 1, TRAMO_COTA_SIN_ASIGNAR, TRAMO_COTA_SIN_ASIGNAR, TRAMO_PILAR_SIN_ASIGNAR},
        {0, 3, 1.0, 1.0001, TRAMO_PILAR_DISTINTO},
    };
    for (const auto &c : casos) EXPECT_EQ(obra_tipo_tramo(c.i, c.n, c.inf, c.sup), c.tipo) << c.i << " " << c.inf;
    uint16_t i = inserta("A", 0);
    pilar_t &p = o.pilar[i];
    p.tipo_tramo_apoyo_gpi = TRAMO_PILAR_SIN_ASIGNAR;
    p.planta[0].tramos.tramo[0].cota_inferior = p.planta[0].tramos.tramo[0].cota_superior = 2.0;
    obra_asigna_tipos_tramo_pilares(&o);
    EXPECT_EQ(p.tipo_tramo_apoyo_gpi, TRAMO_PILAR_ULTIMO);
    EXPECT_EQ(p.planta[0].tramos.tramo[0].tipo_tramo, TRAMO_PILAR_ULTIMO);
    EXPECT_EQ(p.planta[1].tramos.tramo[0].tipo_tramo, TRAMO_PILAR_SIN_ASIGNAR);
}

// The designed member of the start: only a designed, sufficient steel first
// storey has one; a result of another kind than the piece is refused.
TEST_F(ObraPilares, ElPerfilDisenadoDelArranque)
{
    struct Caso {
        const char *nombre;
        bool metalica;     // the first storey's piece
        bool con_result;
        int tipo_result;
        bool insuficiente;
        bool con_perfil;
        bool da_perfil;
        const char *aserto;
    } casos[] = {
        {"sin resultado", true, false, DESCPIEZ_METALICA, false, false, false, nullptr},
        {"hormigon", false, true, DESCPIEZ_HORMIGON_RECTANGULAR, false, false, false, nullptr},
        {"acero suficiente", true, true, DESCPIEZ_METALICA, false, true, true, nullptr},
        {"acero insuficiente", true, true, DESCPIEZ_METALICA, true, false, false, nullptr},
        {"insuficiente con perfil", true, true, DESCPIEZ_METALICA, true, true, false,
         "(r->rm.perfil == NULL) == (r->insuficiente != FALSO)"},
        {"suficiente sin perfil", true, true, DESCPIEZ_METALICA, false, false, false,
         "(r->rm.perfil == NULL) == (r->insuficiente != FALSO)"},
        {"tipo distinto", true, true, DESCPIEZ_HORMIGON_RECTANGULAR, false, false, false, "r->tipoPil == tipo"},
    };
    std::map<std::string, int> previos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        pilar_t p{};
        planta_pilar_t s{};
        p.numPlantas = 1;
        p.planta = &s;
        s.pieza = c.metalica ? descpiez_crea_metalica(prueba_miembro_crea(5), FALSO)
                             : descpiez_crea_hormigon_rectangular(0.3, 0.3);
        descr_perfil_t *perfil = nullptr;
        if (c.con_perfil) {   // a designed profile: a flat bar's own description
            miembro_metalico_t *m = prueba_miembro_crea(7);
            perfil = descperf_copia(m->perfil, NULL);
            pzmetstr_libera(m);
        }
        if (c.con_result) {
            s.result = pires_crea(2);
            s.result->tramo[0].tipoPil = c.tipo_result;
            s.result->tramo[0].insuficiente = c.insuficiente ? CIERTO : FALSO;
            s.result->tramo[0].rm.perfil = perfil;
        }
        if (c.aserto != nullptr) ignora_informes();
        EXPECT_EQ(obra_armado_pilar(&p), c.da_perfil ? perfil : nullptr);
        if (c.aserto != nullptr) {
            EXPECT_EQ(informes(c.aserto), ++previos[c.aserto]);
        }
        if (perfil != nullptr) descperf_libera(&perfil);
        if (s.result != nullptr) {
            s.result->tramo[0].rm.perfil = nullptr;
            s.result->tramo[0].tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
            pires_libera_planta(s.result, NULL);
        }
        descpiez_libera(s.pieza, NULL);
    }
}

TEST_F(ObraPilares, ElHormigonDelArranqueSigueAlModuloDeBalasto)
{
    pilar_t p{};
    ignora_informes();
    EXPECT_EQ(obra_indice_hormigon_arranque_pilar(&o, &p), o.horm_forjados.indice);
    EXPECT_EQ(informes("(p->calc) != NULL"), 1) << "the calculation data must exist";
    p.calc = pilcalc_crea(0);
    o.horm_forjados.indice = 1;
    o.horm_forjados_cimentacion.indice = 2;
    struct {
        double modulo;
        uint16_t indice;
        int informes;
    } casos[] = {{0.0, 1, 0}, {1e-9, 2, 0}, {5000.0, 2, 0}, {-1.0, 1, 1}};
    for (auto c : casos) {
        p.calc->modulo_balasto_base = c.modulo;
        if (c.informes > 0) ignora_informes();
        EXPECT_EQ(obra_indice_hormigon_arranque_pilar(&o, &p), c.indice) << c.modulo;
    }
    EXPECT_EQ(informes("k >= 0.0"), 1) << "a negative modulus is refused";
    pilcalc_libera(p.calc);
    o.horm_forjados.indice = o.horm_forjados_cimentacion.indice = 0;
}
