// Tests of beam labels, fixity, deflections, minimum moments, end
// connections and the equality of beams and sections.
#include <gtest/gtest.h>

#include <functional>

#include "datosobr.h"
#include "prueba_planta.h"
#include "vigopc.h"

// Checks how values are encoded in a beam and decoded again, and when two sections or beams count
// as equal. Most tests write a raw field or call a setter, then read through the query functions,
// so both the stored form and the meaning are pinned down. The fixture first sets the global
// minimum moment divisors, which beams without their own values fall back on. Straight beams of
// length 5 are used throughout, and the deflection ratios rely on that length.
class VigOpc : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        // Index 0 is the negative moment's divisor and index 1 the positive one's; 12 and 8 differ
        // so that a swap would show.
        fvi_asigna_divisor_min(0, 12);
        fvi_asigna_divisor_min(1, 8);
    }
    void TearDown() override
    {
        // The divisors are global and would otherwise carry over into other tests.
        fvi_asigna_divisor_min(0, 0);
        fvi_asigna_divisor_min(1, 0);
        PruebaPlanta::TearDown();
    }
    // The section is passed by value, so a test may change its own copy afterwards without
    // touching the fields of a beam already made. Different y values keep the beams of one test
    // apart.
    viga_t *recta(datosSeccionViga s, double y = 0) { return viga(s, {apoyo(APO_NADA, 0, y), apoyo(APO_NADA, 5, y)}); }
};

TEST_F(VigOpc, RotuloTextoYPosicion)
{
    viga_t *vi = recta(seccion(VPLANA, 0.3));
    EXPECT_EQ(vi_texto_rotulo(vi), nullptr);
    vi_asigna_texto_rotulo("V-12", vi);
    EXPECT_STREQ(vi_texto_rotulo(vi), "V-12");
    vi_asigna_texto_rotulo("", vi);
    EXPECT_EQ(vi_texto_rotulo(vi), nullptr);
    vi_asigna_posicion_rotulo(1, 0.25, -0.5, 2.7, vi);
    double dx, dy;
    uint8_t a, l;
    // The getter's order differs from the setter's: the angle code goes in first but comes out
    // third, after both offsets.
    vi_posicion_rotulo(vi, &dx, &dy, &a, &l);
    EXPECT_EQ(dx, 0.25);
    EXPECT_EQ(dy, -0.5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(l, 2);   // the integer part of the side
}

TEST_F(VigOpc, CodificacionesDeEmpotramientoYFlechas)
{
    viga_t *vi = recta(seccion(VPLANA, 0.3));
    // Fixity is stored as an integer in ten-thousandths, so 10000 is 1.0 and 0.5 becomes 5000.
    // Index 0 is the origin and index 1 the far end.
    vi->coefEmpotramiento[0] = vi->coefEmpotramiento[1] = 10000;
    vi_asigna_coef_empotramiento(vi, 1, 0.5);
    EXPECT_EQ(vi->coefEmpotramiento[1], 5000);
    double o, e;
    vi_coefs_empotramiento(vi, &o, &e);
    EXPECT_EQ(o, 1.0);
    EXPECT_EQ(e, 0.5);
    vi_asigna_coef_empotramiento(vi, 0, 0.33335);
    EXPECT_EQ(vi->coefEmpotramiento[0], 3334);   // rounded to the nearest

    // Total deflection drops the fraction and divides by 1000: 1234.5 gives 1.234. The live load
    // part is stored in thousandths and clamped to 32 either way, which keeps 32000 inside an
    // int16_t. Ratios are length over deflection, but negative ones come out at half: 2500 / 0.3 =
    // 8333. In the row with no live load both ratios are 0.
    struct {
        double flecha, scu;
        int16_t guardado;
        double total, relacion, totalSCU, relacionSCU;
    } casos[] = {
        {250.5, 0.01, 10, 0.25, 20000, 0.01, 500000},   // length 5000: 5000/0.25, 5000/0.01
        {1234.5, 40, 32000, 1.234, 4052, 32, 156},      // live load clamped to 32
        {100.0, 0, 0, 0.1, 0, 0, 0},
        {-300.25, -50, -32000, -0.3, -8333, -32, -78},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.flecha);
        vi_asigna_flechas(c.flecha, c.scu, vi);
        EXPECT_EQ(vi->flechaSCU, c.guardado);
        double t, r, ts, rs;
        // The returned value keeps the fraction that the total loses.
        EXPECT_EQ(vi_flechas(vi, &t, &r, &ts, &rs), (float)c.flecha);
        EXPECT_NEAR(t, c.total, 1e-9);
        // The table holds whole ratios, so a difference up to 1 is accepted: 5000 / 1.234 is
        // 4051.9 against 4052.
        EXPECT_NEAR(r, c.relacion, 1.0);
        EXPECT_NEAR(ts, c.totalSCU, 1e-9);
        EXPECT_NEAR(rs, c.relacionSCU, 1.0);
    }
}

TEST_F(VigOpc, MomentosMinimos)
{
    viga_t *vi = recta(seccion(VPLANA, 0.3));
    // A stored 100 means no minimum moment and reads as 0. Zero on both sides means the global
    // divisors, answer 1; any other pair is the beam's own, answer 2. So in 15 and 0 the 0 stays 0
    // and does not become 8.
    struct {
        int8_t neg, pos;
        int respuesta;
        int8_t n, p;
    } casos[] = {{100, 100, 0, 0, 0}, {0, 0, 1, 12, 8}, {15, 0, 2, 15, 0}, {0, 99, 2, 0, 99}, {100, 20, 2, 0, 20}};
    for (auto &c : casos) {
        // The casts print numbers; an int8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << (int)c.neg << " " << (int)c.pos);
        vi->momMinNeg = c.neg;
        vi->momMinPos = c.pos;
        int8_t n = -1, p = -1;
        BOOL aplica = FALSO;
        EXPECT_EQ(vi_momentos_minimos(&n, &p, vi, &aplica, 1), c.respuesta);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(p, c.p);
        EXPECT_TRUE(aplica);
    }
    // The setter takes the same codes as the answers: 0 stores 100, 2 stores the values given, and
    // 1 stores 0 and ignores the 30 and 10.
    EXPECT_TRUE(vi_asigna_momentos_minimos(0, 0, 0, vi, 1));
    EXPECT_EQ(vi->momMinNeg, 100);
    EXPECT_TRUE(vi_asigna_momentos_minimos(2, 30, 10, vi, 1));
    EXPECT_EQ(vi->momMinPos, 10);
    EXPECT_TRUE(vi_asigna_momentos_minimos(1, 30, 10, vi, 1));
    EXPECT_EQ(vi->momMinNeg, 0);
}

TEST_F(VigOpc, ConexionesSegunTipoYApoyo)
{
    viga_t *plana = recta(seccion(VPLANA, 0.3));
    plana->conexionOrg = 1;
    EXPECT_EQ(vi_conexion_origen(plana, pl_), 1);
    vi_cambia_conexion(CIERTO, plana);
    EXPECT_EQ(vi_conexion_origen(plana, pl_), 0);
    // A VTIPO_7 beam with a free origin has no origin connection.
    viga_t *t7 = recta(seccion(VTIPO_7, 0.3), 3);
    // Both flags stay set in the beam; the query answers 0 because of the beam's type and support,
    // so reading the raw field would give a different result.
    t7->conexionOrg = t7->conexionExt = 1;
    EXPECT_EQ(vi_conexion_origen(t7, pl_), 0);
    EXPECT_FALSE(vi_conexion_aplicable(t7, FALSO, pl_));
    datosSeccionViga m = seccion(VMURO_OBRA, 0.3);
    vsec_inicia_muro(&m, 2);
    m.ancho = 0.3;
    viga_t *mur = recta(m, 6);
    // A wall beam likewise answers 0 whatever its field holds.
    mur->conexionExt = 1;
    EXPECT_EQ(vi_conexion_extremo(mur, pl_), 0);
}

TEST_F(VigOpc, IgualdadDeSecciones)
{
    datosSeccionViga a = seccion(VT_CANTOF, 0.3, 0.6), b = a;
    EXPECT_TRUE(vi_secciones_iguales(&a, &b));
    b.alaIzq = 0.00004;
    EXPECT_TRUE(vi_secciones_iguales(&a, &b));   // within the tolerance
    b.alaIzq = 0.0001;
    EXPECT_FALSE(vi_secciones_iguales(&a, &b));
    datosSeccionViga p1 = seccion(VPRETENSADA, 0.3), p2 = p1;
    p1.indiceVigaPretensada = p2.indiceVigaPretensada = 2;
    p2.ancho = 0.9;   // prestressed sections compare their family, type and blocks only
    EXPECT_TRUE(vi_secciones_iguales(&p1, &p2));
    p2.tipoVigaPretensada = 1;
    EXPECT_FALSE(vi_secciones_iguales(&p1, &p2));
    datosSeccionViga c1 = seccion(VCIMENTACION, 0.4, 0.6), c2 = c1;
    c2.moduloBalasto = 100;
    EXPECT_FALSE(vi_secciones_iguales(&c1, &c2));
    datosSeccionViga m1 = seccion(VMURO_OBRA, 0.3), m2 = seccion(VMURO_OBRA, 0.3);
    // Each section has its own wall data block, so equality must compare the contents and not the
    // pointers.
    vsec_inicia_muro(&m1, 4);
    vsec_inicia_muro(&m2, 4);
    EXPECT_TRUE(vi_secciones_iguales(&m1, &m2));
    m2.datos->anchoIzq = 0.01;
    EXPECT_FALSE(vi_secciones_iguales(&m1, &m2));
    vsec_libera_datos(&m1);
    vsec_libera_datos(&m2);
}

TEST_F(VigOpc, IgualdadDeVigas)
{
    // Two plain beams of the same total width at the same level are equal
    // whatever their flanges hold.
    datosSeccionViga p = seccion(VPLANA, 0.3);
    viga_t *a = recta(p, 0);
    // The web shrinks to 0.2 and the flange adds 0.1, so the total is still 0.3.
    p.ancho = 0.2;
    p.alaIzq = 0.1;
    viga_t *b = recta(p, 1);
    EXPECT_TRUE(vi_vigas_iguales(pl_, a, b, FALSO));
    vi_asigna_texto_rotulo("V1", a);
    EXPECT_TRUE(vi_vigas_iguales(pl_, a, b, FALSO));
    // The label counts only when the last argument is CIERTO.
    EXPECT_FALSE(vi_vigas_iguales(pl_, a, b, CIERTO));
    vi_asigna_texto_rotulo("V1", b);
    EXPECT_TRUE(vi_vigas_iguales(pl_, a, b, CIERTO));
    // Downstand beams differing in a flange by 0.00001 are not equal.
    datosSeccionViga t = seccion(VT_CANTOF, 0.3, 0.6);
    t.alaIzq = 0.2;
    viga_t *c = recta(t, 2);
    // The total stays 0.20001 + 0.29999 = 0.5, so only the flange can tell these beams apart. The
    // section comparison above lets 0.00004 pass, while this one rejects 0.00001.
    t.alaIzq = 0.20001;
    t.ancho = 0.29999;
    viga_t *d = recta(t, 3);
    EXPECT_FALSE(vi_vigas_iguales(pl_, c, d, FALSO));
    // Different depths.
    viga_t *e = recta(seccion(VT_CANTOF, 0.3, 0.7), 4);
    // Rebuilt because t still holds the flange and width of the previous beam, and only the depth
    // should differ here.
    t = seccion(VT_CANTOF, 0.3, 0.6);
    viga_t *f = recta(t, 5);
    EXPECT_FALSE(vi_vigas_iguales(pl_, e, f, FALSO));
    EXPECT_FALSE(vi_vigas_iguales(pl_, a, f, FALSO));   // different types
}
