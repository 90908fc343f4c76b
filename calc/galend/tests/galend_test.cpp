// The static solver against closed forms: the fixed-base portal's sway
// with its two limits, the two-span continuous beam, a propped column with
// a support settlement imposed from the fixed-DOF values, a master/slave
// relation against a hand sum; the mechanisms named where they are; the
// result files read back with the suite's readers; the refusals (memory,
// file size, damaged fixed-DOF files, values that are not finite).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desrelac.h"
#include "elemento.h"
#include "esfpil.h"
#include "estab.h"
#include "frbahinc.h"
#include "frestric.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "galend.h"
#include "prueba_unidad.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

const double E = 3e6, NU = 0.2;

// A model written as the renumbering step leaves it: ELEMENTO.DAT,
// PARAMETR.FRT, NODFIJOS.PRV, COACC.PRV and the relations.
class Modelo : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    uint16_t F = 1;
    uint32_t numVar = 0;
    uint32_t numEsf = 0;
    std::vector<std::string> registros;
    std::vector<int32_t> fijos;
    std::vector<double> coacc;   // per fixed DOF, F values
    array_t *relaciones = nullptr;
    FILE *dat = nullptr;
    std::vector<elemento_pos_t> pos;
    double PE = 0;                          // the next columns' specific weight
    double empPilar = 1;                    // their end fixities
    std::vector<fr_carga_t> cargasPilar;    // and their loads, when given

    void SetUp() override
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        dat = lc_fopen(ELEM_FICH_DAT, "wb", "galend_test", __LINE__);
    }
    void TearDown() override
    {
        if (dat != nullptr) lc_fclose(dat);
    }
    static int32_t gdl(uint32_t numero, int k) { return (int32_t)(3 * (numero - 1) + k); }
    void sube(int32_t g) { numVar = std::max(numVar, (uint32_t)g); }
    void graba(vars_locel_t *v, datos_elem_t *d)
    {
        for (uint16_t i = 0; i < v->nevab; i++) sube(v->locel[i]);
        elemento_pos_t p{};
        const BOOL bien = elemento_graba_registro(dat, v, d, F, FALSO, &p);
        locel_libera(v);
        ASSERT_TRUE(bien);
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
    }
    // A rectangular column b x h from (x, y, z0) to (x, y, z1) between the
    // floor parts pOrg, pExt and the nodes nOrg, nExt; puntos force points.
    void pilar(double x, double y, double z0, double z1, uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt,
               double b, double h, uint16_t puntos = 0, double Pcabeza = 0, uint16_t hipP = 0)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.yorg = r.yext = y, r.zorg = z0, r.zext = z1;
        r.E = E, r.nu = NU, r.PE = PE;
        r.factFlex = 1, r.factTor = 1, r.factAxil = 1000;   // axially rigid, as the closed forms take it
        r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = empPilar;
        r.b = b, r.h = h;
        r.L_global = z1 - z0;   // the writer checks the span loads' heights against it
        vars_locel_t *v = locel_crea();
        for (auto [p, n] : {std::pair{pOrg, nOrg}, std::pair{pExt, nExt}}) {
            fr_vars_anyade_gdl(v, gdl(p, 1));
            fr_vars_anyade_gdl(v, gdl(p, 2));
            fr_vars_anyade_gdl(v, gdl(n, 1));
            fr_vars_anyade_gdl(v, gdl(n, 2));
            fr_vars_anyade_gdl(v, gdl(n, 3));
            fr_vars_anyade_gdl(v, gdl(p, 3));
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        fr_carga_t c{};   // a vertical force P at the head, without eccentricity
        c.hip = hipP, c.coefPerm = 1, c.codigo = 0x203, c.num_valores = 3;
        c.valores[0] = Pcabeza;
        d.tipo = FR_CODIGO_TIPO(FR_PILAR);
        d.registro = &r;
        d.num_cargas = Pcabeza != 0 ? 1 : 0;
        d.datosCargas = Pcabeza != 0 ? &c : nullptr;
        if (!cargasPilar.empty()) d.num_cargas = (uint16_t)cargasPilar.size(), d.datosCargas = cargasPilar.data();
        d.num_puntos_esf = puntos;
        if (puntos > 0) {
            d.pos_primer_esf = (int32_t)numEsf;
            numEsf += 6u * puntos;
        }
        graba(v, &d);
    }
    // A horizontal bar b x h between two nodes of the floor part `parte`,
    // with a uniform load q in hypothesis 0 (when not 0) and its fixities.
    void barra(const double o[3], const double e[3], uint32_t nOrg, uint32_t nExt, uint32_t parte, double b, double h,
               double q = 0, double empOrg = 1, double empExt = 1)
    {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.xorg = o[0], r.yorg = o[1], r.zorg = o[2];
        r.xext = e[0], r.yext = e[1], r.zext = e[2];
        r.E = E, r.nu = NU, r.factRigidez = 1, r.factTor = 1;
        r.def_a_cort = 'S';   // with shear deformation, shear area 5/6 b h
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = empOrg, r.EmpExt = empExt;
        r.b = b, r.h = h;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = b / 2;
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)nOrg);
        fr_vars_anyade_nudo(v, (int32_t)nExt);
        fr_vars_anyade_nudo(v, (int32_t)parte);
        fr_carga_t c{};
        c.hip = 0, c.coefPerm = 1, c.codigo = 0x101, c.num_valores = 8;
        c.valores[0] = q;
        c.num_enteros = 4;
        for (int i = 0; i < 4; i++) c.enteros[i] = FRBAH_SIN_HIP;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        d.num_cargas = q != 0 ? 1 : 0;
        d.datosCargas = q != 0 ? &c : nullptr;
        graba(v, &d);
    }
    // A floor part at (0, 0, z) with a force along X in hypothesis hip.
    void fuerza_parte(uint32_t parte, double z, double fx, uint16_t hip = 0)
    {
        frparte_t r{0, 0, z};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)parte);
        fr_carga_t c{};
        c.hip = hip, c.coefPerm = 1, c.codigo = FRPARTE_FUERZA_X, c.num_valores = 2;
        c.valores[0] = fx;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE);
        d.registro = &r;
        d.num_cargas = 1;
        d.datosCargas = &c;
        graba(v, &d);
    }
    void fija(uint32_t numero, std::initializer_list<int> ks, double valor = 0)
    {
        for (int k : ks) {
            fijos.push_back(gdl(numero, k));
            sube(gdl(numero, k));
            for (uint16_t h = 0; h < F; h++) coacc.push_back(valor);
        }
    }
    void relacion(uint32_t g, std::initializer_list<std::pair<double, uint32_t>> terminos)
    {
        desrelac_t *r = desrelac_crea(g, (uint32_t)terminos.size());
        uint32_t i = 0;
        for (auto [c, m] : terminos) r->relacion[i++] = {c, m};
        ASSERT_TRUE(desrelac_anyade(&relaciones, r));
    }
    // Closes the element file and writes the rest of the set.
    void cierra(uint32_t numVarTotal = 0)
    {
        lc_fclose(dat);
        dat = nullptr;
        if (numVarTotal > numVar) numVar = numVarTotal;
        std::string b;
        for (int32_t g : fijos)
            for (int i = 0; i < 4; i++) b.push_back((char)(((uint32_t)g >> (8 * i)) & 0xFF));
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NODFIJOS.PRV"), b);
        b.clear();
        for (double x : coacc) {
            uint64_t u;
            memcpy(&u, &x, 8);
            for (int i = 0; i < 8; i++) b.push_back((char)((u >> (8 * i)) & 0xFF));
        }
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/COACC.PRV"), b);
        front_t f{};
        f.NumVar = numVar;
        f.NumElem = (uint32_t)pos.size();
        f.NumHip = F;
        f.NumGdlFijos = (uint16_t)fijos.size();
        f.MaxNevab = 12;
        f.campo_byte_1 = 8;
        f.NumEsfuerzos = numEsf;
        f.MaxEsfuerzos = 60;
        f.relaciones = relaciones;
        relaciones = nullptr;
        fr_graba_param(&f, FALSO, NULL);
        fr_libera_front(&f, NULL);
    }
    BOOL calcula(gal_solucion_t *s, std::string *error, uint64_t memoria = 0)
    {
        gal_opciones_t op{};
        op.memoria = 0.5;
        op.memoria_disponible = memoria;
        return gal_calcula(&op, s, error);
    }
    // The fixed-base portal of columns h at x = 0 and x = L, beam L between
    // their heads, a force H along X at the floor.  Numbers: 1 the base
    // part, 2 and 3 the foot nodes, 4 the floor part, 5 and 6 the head nodes.
    void portico(double h, double L, double H, double bc, double hc, double bb, double hb, double emp)
    {
        pilar(0, 0, 0, h, 1, 2, 4, 5, bc, hc, 3);
        pilar(L, 0, 0, h, 1, 3, 4, 6, bc, hc, 3);
        const double o[3] = {0, 0, h}, e[3] = {L, 0, h};
        barra(o, e, 5, 6, 4, bb, hb, 0, emp, emp);
        fuerza_parte(4, h, H);
        fija(1, {1, 2, 3});
        fija(2, {1, 2, 3});
        fija(3, {1, 2, 3});
        cierra();
    }
};

// ---- the portal's sway against H h^2 (2a + 3b) / (12 a (a + 6b))
struct caso_portico_t {
    const char *nombre;
    double bb, hb;   // beam width and depth
    double emp;      // the beam's end fixities
    int forma;       // 0 the general formula, 1 the rigid-beam limit, 2 the pinned-beam limit
};

class Portico : public Modelo, public ::testing::WithParamInterface<caso_portico_t> {};

TEST_P(Portico, DesplomeComoLaFormaCerrada)
{
    const caso_portico_t c = GetParam();
    const double h = 3, L = 5, H = 2, bc = 0.3, hc = 0.3;
    portico(h, L, H, bc, hc, c.bb, c.hb, c.emp);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double Ic = bc * hc * hc * hc / 12, Ib = c.bb * c.hb * c.hb * c.hb / 12;
    // the beam turns alike at both ends: its Timoshenko term 1 + 12 EI/(G Av L^2)
    const double G = E / (2 * (1 + NU)), fi = 12 * E * Ib / (G * (5.0 / 6.0) * c.bb * c.hb * L * L);
    const double a = E * Ic / h, b = E * Ib / L / (1 + fi);
    double esperado = H * h * h * (2 * a + 3 * b) / (12 * a * (a + 6 * b));
    if (c.forma == 1) esperado = H * h * h * h / (24 * E * Ic);
    if (c.forma == 2) esperado = H * h * h * h / (6 * E * Ic);
    esperado += H / 2 * h / (G * (5.0 / 6.0) * bc * hc);   // the columns' shear term, in series
    const double ux = gal_desplazamiento(&s, 0, 10);   // the floor part's ux
    // within what the columns' axial shortening (1000 times stiffened) leaves
    EXPECT_NEAR(ux, esperado, (c.forma == 1 ? 5e-3 : 1e-5) * esperado) << c.nombre;
    // the two columns share the shear; each head node turns alike
    EXPECT_NEAR(gal_desplazamiento(&s, 0, 15), gal_desplazamiento(&s, 0, 18), 1e-12);
    EXPECT_LT(s.residuo[0], 1e-9);
    gal_libera(&s);
}

INSTANTIATE_TEST_SUITE_P(Casos, Portico,
                         ::testing::Values(caso_portico_t{"viga 0.30 x 0.50", 0.3, 0.5, 1, 0},
                                           caso_portico_t{"viga 0.30 x 0.20", 0.3, 0.2, 1, 0},
                                           caso_portico_t{"viga muy rigida", 1000, 0.5, 1, 1},
                                           caso_portico_t{"viga articulada", 0.3, 0.5, 0, 2}));

// ---- the two-span continuous beam under q
class VigaContinua : public Modelo {
protected:
    // Nodes 2, 3, 4 at x = 0, L, 2L on knife edges (w fixed); the floor
    // part 1 fixed; the torsion of node 2 held when asked.
    void viga(double L, double q, bool torsion)
    {
        const double a[3] = {0, 0, 0}, b[3] = {L, 0, 0}, c[3] = {2 * L, 0, 0};
        barra(a, b, 2, 3, 1, 0.3, 0.5, q);
        barra(b, c, 3, 4, 1, 0.3, 0.5, q);
        fija(1, {1, 2, 3});
        for (uint32_t n : {2u, 3u, 4u}) fija(n, {1});
        if (torsion) fija(2, {2});
        cierra();
    }
};

TEST_F(VigaContinua, MomentoSobreElApoyoYReacciones)
{
    const double L = 5, q = 2;
    viga(L, q, true);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    // the end actions of each bar at its nodes (w, rx, ry of each end)
    double q1[9], q2[9];
    gal_acciones_extremos(&s, &s.elementos[0], 0, q1);
    gal_acciones_extremos(&s, &s.elementos[1], 0, q2);
    // 3qL/8, 10qL/8, 3qL/8 and qL^2/8 over the middle support, with the
    // shear term psi = EI/(G Av L^2): by symmetry each span is a propped
    // cantilever, R = qL (1/8 + psi/2) / (1/3 + psi)
    const double bb = 0.3, hb = 0.5, I = bb * hb * hb * hb / 12, G = E / (2 * (1 + NU));
    const double psi = E * I / (G * (5.0 / 6.0) * bb * hb * L * L);
    const double R = q * L * (1.0 / 8 + psi / 2) / (1.0 / 3 + psi);
    ASSERT_NEAR(R, 3 * q * L / 8, 0.02 * R);   // the shear term is small
    EXPECT_NEAR(std::fabs(q1[0]), R, 1e-9);
    EXPECT_NEAR(std::fabs(q1[3] + q2[0]), 2 * (q * L - R), 1e-9);
    EXPECT_NEAR(std::fabs(q2[3]), R, 1e-9);
    EXPECT_NEAR(std::fabs(q1[5]), q * L * L / 2 - R * L, 1e-9);
    EXPECT_NEAR(q1[5] + q2[2], 0.0, 1e-9);
    EXPECT_NEAR(q1[2], 0.0, 1e-9);
    // the reactions through the solver's own sum at the fixed DOFs
    EXPECT_NEAR(std::fabs(gal_reaccion(&s, 0, 4) + gal_reaccion(&s, 0, 7) + gal_reaccion(&s, 0, 10)), 2 * q * L, 1e-9);
    EXPECT_NEAR(gal_reaccion(&s, 0, 7), q1[3] + q2[0], 1e-12);
    gal_libera(&s);
}

TEST_F(VigaContinua, SinTorsionRetenidaEsUnMecanismoNombrado)
{
    viga(5, 2, false);
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error));
    EXPECT_NE(error.find("Mecanismo"), std::string::npos) << error;
    EXPECT_NE(error.find("giro alrededor de X"), std::string::npos) << error;
    EXPECT_NE(error.find("barra horizontal"), std::string::npos) << error;
    gal_libera(&s);
}

// ---- mechanisms found before any factorisation
TEST_F(Modelo, ParteSinPilarDebajoEsUnMecanismo)
{
    // a beam on two fixed nodes: its floor part's rows hold no stiffness
    const double a[3] = {0, 0, 3}, b[3] = {4, 0, 3};
    barra(a, b, 2, 3, 1, 0.3, 0.5);
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error));
    EXPECT_NE(error.find("sin rigidez"), std::string::npos) << error;
    EXPECT_NE(error.find("desplazamiento X libre (grado 1) en la parte de planta 1"), std::string::npos) << error;
    gal_libera(&s);
}

TEST_F(Modelo, ValorNoFinitoParaElCalculoNombrandoElElemento)
{
    // the portal, then a record of explicit matrices on the floor part
    // whose stiffness holds a NaN
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    std::string r;
    auto u16 = [&](unsigned v) { r.push_back((char)(v & 0xFF)), r.push_back((char)(v >> 8)); };
    auto f64 = [&](double v) {
        uint64_t u;
        memcpy(&u, &v, 8);
        for (int i = 0; i < 8; i++) r.push_back((char)((u >> (8 * i)) & 0xFF));
    };
    u16(3);
    for (int32_t g : {10, 11, 12}) u16((unsigned)g), u16(0);
    u16(0);        // no modified list
    u16(0xFFFF);   // explicit matrices
    for (int i = 0; i < 6; i++) f64(i == 2 ? NAN : 1.0);
    u16(0);        // no load row
    std::ofstream(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), std::ios::binary | std::ios::app) << r;
    front_t f{};
    fr_lee_front(&f, FALSO, NULL);
    f.NumElem++;
    fr_graba_param(&f, FALSO, NULL);
    fr_libera_front(&f, NULL);
    // the element frame's own check ends a step (strict mode) naming it
    EXPECT_EXIT(
        {
            fr_pon_modo_estricto(CIERTO);
            gal_solucion_t s{};
            std::string error;
            calcula(&s, &error);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
}

TEST_F(Modelo, PilaresArticuladosEnPilaSonUnMecanismo)
{
    // two storeys of one column pinned at both ends: the floor parts sway
    // freely; named at a floor part's translation
    empPilar = 0;
    pilar(0, 0, 0, 3, 1, 2, 3, 4, 0.3, 0.3);
    pilar(0, 0, 3, 6, 3, 4, 5, 6, 0.3, 0.3);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error));
    EXPECT_NE(error.find("Mecanismo: desplazamiento"), std::string::npos) << error;
    EXPECT_NE(error.find("en la parte de planta"), std::string::npos) << error;
    EXPECT_NE(error.find("(pilar)"), std::string::npos) << error;
    gal_libera(&s);
}

TEST_F(Modelo, GradoSinElementoQuedaFijoYListado)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    // numbers 7 and 8 exist in the count but no element reaches them
    front_t f{};
    fr_lee_front(&f, FALSO, NULL);
    f.NumVar = 24;
    fr_graba_param(&f, FALSO, NULL);
    fr_libera_front(&f, NULL);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_EQ(s.fijadosSinElemento.size(), 6u);
    EXPECT_EQ(s.fijadosSinElemento.front(), 19u);
    EXPECT_EQ(gal_desplazamiento(&s, 0, 20), 0.0);
    gal_libera(&s);
}

// ---- an imposed support displacement from COACC
TEST_F(Modelo, AsientoImpuestoEnUnPilarApuntalado)
{
    // one column: foot part 1 and node 2 fixed, the foot part's ux imposed
    // d in hypothesis 0 and 0 in hypothesis 1; head part 3 held in x (and
    // y, rz), head node 4 free: a propped cantilever whose prop moves d
    F = 2;
    const double h = 3, d = 0.01, b = 0.3;
    pilar(0, 0, 0, h, 1, 2, 3, 4, b, b, 2);
    fijos = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    coacc.assign(9 * 2, 0.0);
    coacc[0] = d;   // DOF 1, hypothesis 0
    cierra(12);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    EXPECT_EQ(gal_desplazamiento(&s, 0, 1), d);
    // a cantilever's flexibility with its shear term
    const double I = b * b * b * b / 12, G = E / (2 * (1 + NU));
    const double V = d / (h * h * h / (3 * E * I) + h / (G * (5.0 / 6.0) * b * b));
    double v0[6], v1[6];
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 0, v0);
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 1, v1);
    EXPECT_NEAR(std::fabs(v0[2]), V, 1e-6 * V);           // the shear
    EXPECT_NEAR(std::fabs(v0[5]), V * h, 1e-6 * V * h);   // the moment at the foot
    EXPECT_NEAR(v1[5], 0.0, 1e-6 * V * h);                // and none at the prop
    gal_esfuerzos_punto(&s, &s.elementos[0], 1, 0, v0);
    for (double x : v0) EXPECT_EQ(x, 0.0);
    gal_libera(&s);
}

// ---- a column's values at its points by the statics of its own loads
TEST_F(Modelo, EsfuerzosDeUnPilarConSusCargas)
{
    // a cantilever 3 m, 0.30 x 0.30, its self weight (2.5 t/m3), 10 t down
    // on its head and 2 t along X at 1.5 m; points at 0, 1, 2 and 3 m
    const double h = 3, Px = 2, l = 1.5, Pv = 10, w = 0.09 * 2.5;
    PE = 2.5;
    auto carga = [](uint16_t codigo, std::initializer_list<double> v) {
        fr_carga_t c{};
        c.coefPerm = 1, c.codigo = codigo, c.num_valores = (uint16_t)v.size();
        int i = 0;
        for (double x : v) c.valores[i++] = x;
        return c;
    };
    cargasPilar = {carga(0x208, {}), carga(0x203, {-Pv, 0, 0}), carga(0x20F, {Px, 0, l})};
    pilar(0, 0, 0, h, 1, 2, 3, 4, 0.3, 0.3, 4);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    for (uint16_t p = 0; p < 4; p++) {
        const double z = p;
        double v[6];
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, v);
        EXPECT_NEAR(v[0], Pv + w * (h - z), 1e-9) << "N at " << z;
        EXPECT_NEAR(std::fabs(v[2]), z < l ? Px : 0.0, 1e-9) << "Qx at " << z;
        EXPECT_NEAR(std::fabs(v[5]), z < l ? Px * (l - z) : 0.0, 1e-9) << "My at " << z;
        EXPECT_NEAR(v[1], 0.0, 1e-9);
        EXPECT_NEAR(v[4], 0.0, 1e-9);
    }
    gal_libera(&s);
}

// ---- a relation u_dep = sum c u_master
TEST_F(Modelo, RelacionMaestroEsclavo)
{
    // two cantilever columns at x = 0 and x = 4 with floor parts 4 and 5
    // of their own; part 5's ux follows 0.5 x part 4's: the force on part
    // 4 meets the stiffness k of column 1 and 0.25 k of column 2
    const double h = 3, b = 0.3, P = 1;
    pilar(0, 0, 0, h, 1, 2, 4, 6, b, b);
    pilar(4, 0, 0, h, 1, 3, 5, 7, b, b);
    fuerza_parte(4, h, P);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    relacion(gdl(5, 1), {{0.5, (uint32_t)gdl(4, 1)}});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double G = E / (2 * (1 + NU));
    const double k = 1 / (h * h * h / (3 * E * (b * b * b * b / 12)) + h / (G * (5.0 / 6.0) * b * b));
    const double u4 = P / (k * (1 + 0.25));
    EXPECT_NEAR(gal_desplazamiento(&s, 0, gdl(4, 1)), u4, 1e-9 * u4);
    EXPECT_NEAR(gal_desplazamiento(&s, 0, gdl(5, 1)), 0.5 * u4, 1e-9 * u4);
    gal_libera(&s);
}

// ---- the result files through the suite's readers
TEST_F(Modelo, ResultadosLeidosConLosLectoresDeLaSuite)
{
    const double h = 3, L = 5, H = 2;
    portico(h, L, H, 0.3, 0.3, 0.3, 0.5, 1);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    std::filesystem::create_directories(unidad.en("R/X.TMP"));
    ASSERT_TRUE(gal_graba_resultados(&s, "\\R\\X.TMP\\X.DES", "\\R\\X.TMP\\X.EHP", NULL, &error)) << error;
    FILE *f = lc_fopen("\\R\\X.TMP\\X.DES", "rb", "galend_test", __LINE__);
    BOOL leido = FALSO;
    EXPECT_EQ(fr_lee_desplazamiento(0, 1, s.front.NumVar, 10, f, 0, 0, 1, &leido), gal_desplazamiento(&s, 0, 10));
    EXPECT_TRUE(leido);
    lc_fclose(f);
    f = esfpil_abre_fichero_esfuerzos("\\R\\X.Q8E");
    // each column takes H/2 of shear; the top and bottom moments of a
    // column are H/2 x h in all, split by the beam's restraint
    for (int32_t pos : {0, 18}) {
        double N0, Mx0, My0, Qx0, Qy0, T0, N2, Mx2, My2, Qx2, Qy2, T2;
        ASSERT_TRUE(esfpil_lee_esfuerzos_punto(pos, 0, 0, 1.0, 3, 1, &N0, &Mx0, &My0, &Qx0, &Qy0, &T0, f));
        ASSERT_TRUE(esfpil_lee_esfuerzos_punto(pos, 2, 0, 1.0, 3, 1, &N2, &Mx2, &My2, &Qx2, &Qy2, &T2, f));
        EXPECT_NEAR(std::fabs(Qx0), H / 2, 1e-9);
        EXPECT_NEAR(Qx0, Qx2, 1e-9);
        EXPECT_NEAR(std::fabs(My0) + std::fabs(My2), H / 2 * h, 1e-9);
        EXPECT_NEAR(Qy0, 0.0, 1e-9);
    }
    lc_fclose(f);
    gal_libera(&s);
}

// ---- a floor that sways more than 1/50 of its height: a warning naming
// the hypothesis and the floor, and the run goes on
TEST_F(Modelo, DesplomeExcesivoEsUnAviso)
{
    F = 2;
    const double h = 3, L = 5;
    pilar(0, 0, 0, h, 1, 2, 4, 5, 0.3, 0.3);
    pilar(L, 0, 0, h, 1, 3, 4, 6, 0.3, 0.3);
    const double o[3] = {0, 0, h}, e[3] = {L, 0, h};
    barra(o, e, 5, 6, 4, 0.3, 0.5);
    fuerza_parte(4, h, 1.0, 0);     // 1.3 mm
    fuerza_parte(4, h, 500.0, 1);   // 0.33 m, above 3/50
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_EQ(s.avisos.size(), 1u);
    EXPECT_NE(s.avisos[0].find("Hipotesis 2: la planta de cota 3.00"), std::string::npos) << s.avisos[0];
    gal_libera(&s);
}

// ---- refusals
TEST_F(Modelo, MemoriaInsuficienteSeRechazaConLasCifras)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error, 1000));
    EXPECT_NE(error.find("demasiado grande"), std::string::npos) << error;
    // no settings for the distributed path were given
    EXPECT_NE(error.find(gmu_construido() ? "el camino distribuido no esta configurado"
                                          : "el camino distribuido no esta construido"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("MB disponibles"), std::string::npos) << error;
    gal_libera(&s);
}

TEST_F(Modelo, FicheroDeResultadosDemasiadoGrandeNoSeEscribe)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    s.front.NumEsfuerzos = 0x10000000u;   // 40 x 2^28 x 8 bytes: past 2 GiB
    s.numHipTotal = 40;
    std::filesystem::create_directories(unidad.en("R"));
    EXPECT_FALSE(gal_graba_resultados(&s, "\\R\\Y.DES", "\\R\\Y.EHP", NULL, &error));
    EXPECT_NE(error.find("Y.EHP"), std::string::npos) << error;
    EXPECT_NE(error.find("2147483647"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("R/Y.DES")));   // nothing written before the refusal
    EXPECT_TRUE(gal_comprueba_tamanyo("Z", 268435455u, &error));
    EXPECT_FALSE(gal_comprueba_tamanyo("Z", 268435456u, &error));
    gal_libera(&s);
}

struct caso_fijos_t {
    const char *nombre;
    std::string nodfijos, coacc;
    const char *texto;
};

TEST_F(Modelo, FicherosDeGradosFijosDanyados)
{
    auto i32 = [](int32_t g) {
        std::string b;
        for (int i = 0; i < 4; i++) b.push_back((char)(((uint32_t)g >> (8 * i)) & 0xFF));
        return b;
    };
    const std::string ocho(16, '\0');
    const std::vector<caso_fijos_t> casos = {
        {"corto", i32(1), ocho, "no contiene"},
        {"fuera", i32(1) + i32(99), ocho, "fuera de 1..12"},
        {"cero", i32(0) + i32(2), ocho, "fuera de 1..12"},
        {"repetido", i32(3) + i32(3), ocho, "repetido"},
        {"sin valores", i32(1) + i32(2), std::string(15, '\0'), "no contiene 1 valores"},
        {"no finito", i32(1) + i32(2), std::string(8, '\0') + std::string("\0\0\0\0\0\0\xf0\x7f", 8), "no finito"},
    };
    for (const caso_fijos_t &c : casos) {
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NODFIJOS.PRV"), c.nodfijos);
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/COACC.PRV"), c.coacc);
        std::vector<uint32_t> f;
        std::vector<double> v;
        std::string error;
        EXPECT_FALSE(gal_lee_fijos(GAL_FICH_NODFIJOS, GAL_FICH_COACC, 2, 1, 12, &f, &v, &error)) << c.nombre;
        EXPECT_NE(error.find(c.texto), std::string::npos) << c.nombre << ": " << error;
    }
}

TEST_F(Modelo, EstabilidadGlobalLeidaPorElLectorDeLaSuite)
{
    // the portal with H = 2 at the floor in hypothesis 0 and P = 10 on each
    // column head in hypothesis 1: overturning 2 x 3, second order 20 ux / 6
    F = 2;
    const double h = 3, L = 5, H = 2, P = 10;
    pilar(0, 0, 0, h, 1, 2, 4, 5, 0.3, 0.3, 0, P, 1);
    pilar(L, 0, 0, h, 1, 3, 4, 6, 0.3, 0.3, 0, P, 1);
    const double o[3] = {0, 0, h}, e[3] = {L, 0, h};
    barra(o, e, 5, 6, 4, 0.3, 0.5);
    fuerza_parte(4, h, H);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    estab_global_t *est = estab_crea();
    estab_anyade_gravitatoria(est, 1);
    estab_anyade_viento(est, 0, 1.5);
    ASSERT_TRUE(gal_graba_estab(&s, est, ESTAB_FICHERO, &error)) << error;
    estab_libera(est);
    estab_global_t *leido = estab_lee_fichero(2, 0);
    ASSERT_NE(leido, nullptr);
    ASSERT_TRUE(leido->hay_resultados);
    EXPECT_NEAR(leido->momentos.viento[0], H * h, 1e-12);
    const double ux = gal_desplazamiento(&s, 0, 10);
    EXPECT_NEAR(leido->relacionMomentos.gravitatoria[0].viento[0], 2 * P * 1.5 * ux / (H * h), 1e-12);
    EXPECT_EQ(leido->factorDesplazamientosViento[0], 1.5);
    estab_libera(leido);
    gal_libera(&s);
}

TEST(Modal, NoDisponibleSinParar)
{
    gal_solucion_t s{};
    std::string m;
    EXPECT_FALSE(gal_hipotesis_modales(&s, 6, &m));
    EXPECT_NE(m.find("no esta disponible"), std::string::npos);
}

}   // namespace

namespace {

// ---- the settings: profile file, environment over it, refusals
struct caso_ajustes_t {
    const char *nombre;
    const char *ini;                                          // galend.ini, or NULL
    std::vector<std::pair<const char *, const char *>> env;   // VELK_GALEND_*
    bool bien;
    gal_camino_t camino;
    int procesos;
    const char *hostfile;
    double memoria;
    const char *texto;   // in the error
};

TEST(Ajustes, FicheroEntornoYRechazos)
{
    const std::vector<caso_ajustes_t> casos = {
        {"por omision", NULL, {}, true, GAL_CAMINO_AUTO, 4, "", 0.5, ""},
        {"fichero", "[resolucion]\r\ncamino=cholmod\r\nprocesos=8\r\nhostfile=/h/maq\r\nmemoria=0.25\r\n", {}, true,
         GAL_CAMINO_CHOLMOD, 8, "/h/maq", 0.25, ""},
        {"el entorno manda", "[resolucion]\r\ncamino=cholmod\r\nmemoria=0.25\r\n",
         {{"VELK_GALEND_CAMINO", "MUMPS"}, {"VELK_GALEND_MEMORIA", "1e-9"}}, true, GAL_CAMINO_MUMPS, 4, "", 1e-9, ""},
        {"camino desconocido", NULL, {{"VELK_GALEND_CAMINO", "rapido"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5,
         "camino = rapido"},
        {"memoria con coma", NULL, {{"VELK_GALEND_MEMORIA", "0,5"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5,
         "memoria = 0,5"},
        {"memoria de mas", NULL, {{"VELK_GALEND_MEMORIA", "2"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5, "memoria = 2"},
        {"procesos cero", NULL, {{"VELK_GALEND_PROCESOS", "0"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5,
         "procesos = 0"},
    };
    for (const caso_ajustes_t &c : casos) {
        UnidadPrueba unidad;
        if (c.ini != NULL) UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/galend.ini"), c.ini);
        for (auto [n, v] : c.env) unidad.pon(n, v);
        gal_ajustes_t a{};
        std::string error;
        EXPECT_EQ(gal_lee_ajustes(&a, &error), c.bien ? CIERTO : FALSO) << c.nombre << ": " << error;
        EXPECT_EQ(a.camino, c.camino) << c.nombre;
        EXPECT_EQ(a.procesos, c.procesos) << c.nombre;
        EXPECT_EQ(a.hostfile, c.hostfile) << c.nombre;
        EXPECT_EQ(a.memoria, c.memoria) << c.nombre;
        EXPECT_NE(error.find(c.texto), std::string::npos) << c.nombre << ": " << error;
    }
}

}   // namespace
