// Tests of the recalculation of a stored span: the provided areas at the
// check sections, the provided stirrup zones, the deflection step with the
// job's deflection file, the prestressed change and the levels of spans.
#include "vigtramo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "datmater.h"
#include "flecha.h"
#include "flj.h"
#include "obra.h"
#include "obrapath.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_portico.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"

namespace {

#define OBRA "C:\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e"

class VigTramo : public PruebaObra {
protected:
    // steel 0: diameters 0 to 4, diameter i of area (i + 1) cm2
    diametro_t diams_[5] = {};
    serie_diametros_t serie_ = {5, diams_};
    acero_t acero_ = {};
    datmater_t antes_ = {};
    double opciones_[VIG_NUM_OPCIONES_FLECHA] = {0, 3.0, 1.0, 7.5, 25, 270000, 4, 5, 0.05, 0.7};

    void SetUp() override
    {
        PruebaObra::SetUp();
        for (int i = 0; i < 5; i++) diams_[i].area_m2 = (i + 1) * 1e-4;
        antes_ = DatMater;
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.serie = &serie_;
    }
    void TearDown() override
    {
        DatMater = antes_;
        flj_libera();
        flj_cierra();
        PruebaObra::TearDown();
    }
    // Version 1 FLJ with beams 1 and 2 of table base 0: from 1 to 5, three
    // abscissae 1, 3, 5.
    void escribe_flj()
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        opath_crea_carpeta(OBRA, "RES");
        std::vector<BYTE> r;
        auto pon = [&r](const void *p, size_t t) { r.insert(r.end(), (const BYTE *)p, (const BYTE *)p + t); };
        const float ini = 1, fin = 5, x0 = 1, dx = 2;
        const int16_t n = 3, runs = 1;
        const int8_t nrun = 3;
        const double escala = 100;
        pon(&ini, 4);
        pon(&fin, 4);
        pon(&n, 2);
        pon(&x0, 4);
        pon(&runs, 2);
        pon(&nrun, 1);
        pon(&dx, 4);
        pon(&escala, 8);
        for (int i = 0; i < n; i++) {
            const int16_t a = 100, b = 50;
            pon(&a, 2);
            pon(&b, 2);
        }
        r.push_back(0);
        r.push_back(0);
        std::vector<BYTE> f = {1, 0};
        const uint32_t off[2] = {10, 10};
        for (uint32_t o : off)
            for (int i = 0; i < 4; i++) f.push_back((BYTE)(o >> (8 * i)));
        f.insert(f.end(), r.begin(), r.end());
        char *nombre = opath_fichero_obra_res(OBRA, ".FLJ");
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(nombre, sis);
        cad_libera(nombre);
        FILE *fp = fopen(sis, "wb");
        ASSERT_NE(fp, nullptr);
        fwrite(f.data(), 1, f.size(), fp);
        fclose(fp);
    }
};

double resultado_flj(void *, int tipo, int i) { return flj_valor(tipo, i); }

// The deflection of the span read last from the FLJ (axes 1 and 5, three
// points) over the section given, as the span calculation must ask for it.
double flecha_directa(const struct portico *p, const double *op, double b, double bw, double h1, double h2,
                      BOOL pretensado, double activa, double luz, double *scu)
{
    return fle_flecha_tramo(1, 3, 1.0, 5.0, b, bw, h1, h2, 0, 0, pretensado, activa, luz, p->esCimentacion, NULL,
                            op[1], op[2], op[3], op[4], op[5], op[6], op[7], FALSO, resultado_flj, NULL, NULL, NULL,
                            p, scu);
}

struct estribo *estribo_de(struct portico *p, uint32_t i)
{
    return static_cast<struct estribo *>(arr_GetPuntero(p->estribos, i));
}

// Stirrup set i: two legs of diameter 0 (1 cm2) every 0.20 m: 10 cm2/m.
void estribo_comun(struct portico *p, uint32_t i)
{
    struct estribo *e = estribo_de(p, i);
    e->num_ramas = 1;
    e->cant_ramas = 2;
    e->desplEstribosIguales.dl = 0.20;
}

std::vector<struct area> zonas(const struct tramo &t)
{
    std::vector<struct area> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(t.areasEstribos); i++)
        r.push_back(*static_cast<const struct area *>(arr_GetPuntero(t.areasEstribos, i)));
    return r;
}

TEST_F(VigTramo, ZonasDeEstribosProvistas)
{
    struct caso_t {
        const char *nombre;
        std::vector<std::pair<double, double>> sets;
        std::vector<struct area> requeridas;
        std::vector<struct area> esperadas;
    };
    const std::vector<caso_t> casos = {
        {"un juego en medio de la zona", {{1.0, 3.0}}, {{0.5, 3.5, 4.0, 0}},
         {{0.5, 1.0, 4.0, 0}, {1.0, 3.0, 4.0, 10.0}, {3.0, 3.5, 4.0, 0}}},
        {"sin juegos: una zona que la cubre", {}, {{0.5, 3.5, 4.0, 0}}, {{0.5, 3.5, 4.0, 0}}},
        {"una zona de val_nec 0 no se cubre", {{1.0, 3.0}}, {{0.0, 4.0, 0, 0}}, {{1.0, 3.0, 0, 10.0}}},
        {"la mayor de las zonas que lo solapan", {{0.0, 2.0}}, {{0.0, 1.0, 3.0, 0}, {1.0, 2.0, 6.0, 0}},
         {{0.0, 2.0, 6.0, 10.0}}},
        {"zona que solo toca el juego", {{0.0, 2.0}}, {{2.0, 4.0, 5.0, 0}},
         {{0.0, 2.0, 0, 10.0}, {2.0, 4.0, 5.0, 0}}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
        for (const auto &s : c.sets) {
            prueba_portico_estribo(p, 0, s.first, s.second);
            estribo_comun(p, arr_GetNumElementos(p->estribos) - 1);
        }
        for (size_t k = 0; k < c.requeridas.size(); k++) p->tramo[0].area_est[k] = c.requeridas[k];
        vig_calcula_areas_estribos(p, 0);
        const auto z = zonas(p->tramo[0]);
        ASSERT_EQ(z.size(), c.esperadas.size());
        for (size_t k = 0; k < z.size(); k++) {
            EXPECT_NEAR(z[k].dl_org, c.esperadas[k].dl_org, 1e-9) << k;
            EXPECT_NEAR(z[k].dl_ext, c.esperadas[k].dl_ext, 1e-9) << k;
            EXPECT_NEAR(z[k].val_nec, c.esperadas[k].val_nec, 1e-9) << k;
            EXPECT_NEAR(z[k].val_real, c.esperadas[k].val_real, 1e-9) << k;
        }
        // rebuilt, not appended to
        vig_calcula_areas_estribos(p, 0);
        EXPECT_EQ(zonas(p->tramo[0]).size(), c.esperadas.size());
        vig_libera_portico(p);
    }
}

TEST_F(VigTramo, SeparacionNulaNoDivide)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    prueba_portico_estribo(p, 0, 0.0, 4.0);
    estribo_comun(p, 0);
    estribo_de(p, 0)->desplEstribosIguales.dl = 0.0004;
    vig_calcula_areas_estribos(p, 0);
    const auto z = zonas(p->tramo[0]);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].val_real, 0);
    vig_libera_portico(p);
}

// Two spans of 4 m: a bottom bar over span 1 of 3 cm2 and a top bar over
// the support of 5 cm2.
struct portico *dos_tramos(BOOL cimentacion)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P");
    p->esCimentacion = cimentacion;
    prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 2);
    prueba_portico_barra(p, BARRA_NEG, 3.0, 5.0, 4);
    struct tramo &t = p->tramo[0];
    t.area_sup[0] = {4.0, 4.0, 2.0, -1};
    t.area_inf[0] = {2.0, 2.0, 1.0, -1};
    t.area_inf[1] = {3.5, 3.5, 0.0, -1};   // not needed: 0 provided
    return p;
}

TEST_F(VigTramo, AreasProvistasEnLasSeccionesDeComprobacion)
{
    for (BOOL cim : {FALSO, CIERTO}) {
        SCOPED_TRACE(cim ? "cimentacion" : "normal");
        struct portico *p = dos_tramos(cim);
        vig_calcula_tramo(p, 0, opciones_, CIERTO, FALSO, NULL);
        const struct tramo &t = p->tramo[0];
        EXPECT_TRUE(t.calculado);
        // the positive bar acts at the bottom, on top in a foundation frame
        EXPECT_DOUBLE_EQ(t.area_sup[0].val_real, cim ? 0.0 : 5.0);
        EXPECT_DOUBLE_EQ(t.area_inf[0].val_real, cim ? 0.0 : 3.0);
        EXPECT_EQ(t.area_inf[1].val_real, 0);
        EXPECT_EQ(t.area_sup[1].val_real, 0);
        // no deflection entry: no deflection
        EXPECT_EQ(t.flecha, 0);
        vig_libera_portico(p);
    }
    // in a foundation frame the top check section sees the positive bar
    struct portico *p = dos_tramos(CIERTO);
    p->tramo[0].area_sup[0] = {2.0, 2.0, 2.0, -1};
    p->tramo[0].area_inf[0] = {4.0, 4.0, 1.0, -1};
    vig_calcula_tramo(p, 0, opciones_, FALSO, FALSO, NULL);
    EXPECT_DOUBLE_EQ(p->tramo[0].area_sup[0].val_real, 3.0);
    EXPECT_DOUBLE_EQ(p->tramo[0].area_inf[0].val_real, 5.0);
    vig_libera_portico(p);
}

TEST_F(VigTramo, UnTramoCalculadoNoSeRecalcula)
{
    struct portico *p = dos_tramos(FALSO);
    p->tramo[0].calculado = CIERTO;
    vig_calcula_tramo(p, 0, opciones_, FALSO, FALSO, NULL);
    EXPECT_EQ(p->tramo[0].area_sup[0].val_real, -1);
    EXPECT_EQ(p->tramo[0].areasEstribos, nullptr);
    vig_libera_portico(p);
}

TEST_F(VigTramo, FlechaConElFicheroDeFlechas)
{
    escribe_flj();
    ASSERT_TRUE(flj_abre(OBRA));
    struct portico *p = dos_tramos(FALSO);
    p->posFicheroFlechas = 0;
    struct tramo &t = p->tramo[1];
    t.longitudes[0] = 3.8;
    // a T of web 0.30 x 0.60 with 0.50 m flanges 0.10 deep, flush on top
    t.datosTNormal.origen.ala_izq = {0.5, 0.1, 0, 0, 0};
    t.datosTNormal.origen.ala_der = {0.5, 0.1, 0, 0, 0};
    t.datosTNormal.extremo = t.datosTNormal.origen;
    vig_calcula_tramo(p, 1, opciones_, CIERTO, FALSO, NULL);
    // the T as 1.30 x 0.10 over 0.30 x 0.50 (cm), the span's deflection
    // length, the options from index 1; metres stored
    double scu = 0;
    const double f = flecha_directa(p, opciones_, 130, 30, 10, 50, FALSO, 0, 3.8, &scu);
    EXPECT_GT(f, 0);
    EXPECT_GT(scu, 0);
    EXPECT_DOUBLE_EQ(t.flecha, f / 100);
    EXPECT_DOUBLE_EQ(t.flechaSCU, scu / 100);
    double otra = 0;
    EXPECT_GT(std::fabs(flecha_directa(p, opciones_, 30, 30, 30, 30, FALSO, 0, 3.8, &otra) - f), 1e-6 * f);
    EXPECT_TRUE(t.calculado);
    vig_libera_portico(p);
}

TEST_F(VigTramo, VueloDesdeSuApoyoConElGiroDelTramoDelQueCuelga)
{
    escribe_flj();
    ASSERT_TRUE(flj_abre(OBRA));
    struct portico *p = dos_tramos(FALSO);
    p->posFicheroFlechas = 0;
    p->tramo[0].es_vuelo = CIERTO;
    p->tramo[0].flecha = 0.5;   // stored value far from the new one
    p->tramo[0].longitudes[0] = 4.0;
    p->tramo[1].longitudes[0] = 4.0;
    const auto cajas = prueba_informes([&] { vig_calcula_tramo(p, 0, opciones_, CIERTO, CIERTO, NULL); });
    // the frame's first span hangs free at its origin from span 1: span 1's
    // slope at its left axis, then span 0's curvature from its right axis
    // to the tip (both read the same record here: axes 1 and 5)
    double scu = 0, giro_s = 0;
    flecha_directa(p, opciones_, 30, 30, 30, 30, FALSO, 0, 4.0, &scu);
    const double giro_t = fle_giro_apoyo(CIERTO, &giro_s);
    EXPECT_GT(giro_t, 0);   // sagging: the back span turns down along the frame at its left axis
    const double f_ss = flecha_directa(p, opciones_, 30, 30, 30, 30, FALSO, 0, 4.0, &scu);
    double vuelo_scu = 0;
    const double vuelo = fle_flecha_vuelo(CIERTO, giro_t, giro_s, &vuelo_scu);
    EXPECT_DOUBLE_EQ(p->tramo[0].flecha, std::fabs(vuelo) / 100);
    EXPECT_DOUBLE_EQ(p->tramo[0].flechaSCU, std::fabs(vuelo_scu) / 100);
    // with the curvatures of both spans the same, the tip is L times the
    // curvature's integral, never four times the chord deflection
    EXPECT_GT(std::fabs(std::fabs(vuelo) - 4 * std::fabs(f_ss)), 1e-3 * std::fabs(vuelo));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("ERROR: Tramo 0, Flechas distintas, flecha1->0.50000, flecha2->"),
              std::string::npos)
        << cajas[0];
    vig_libera_portico(p);
}

TEST_F(VigTramo, SinDatosDeFlechaElTramoQuedaCalculadoSinFlecha)
{
    struct portico *p = dos_tramos(FALSO);
    p->posFicheroFlechas = 0;
    p->tramo[0].flecha = 0.3;
    // no FLJ open
    const auto cajas = prueba_informes([&] { vig_calcula_tramo(p, 0, opciones_, CIERTO, FALSO, NULL); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("Tramo 1"), std::string::npos) << cajas[0];
    EXPECT_EQ(p->tramo[0].flecha, 0);
    EXPECT_TRUE(p->tramo[0].calculado);
    EXPECT_DOUBLE_EQ(p->tramo[0].area_sup[0].val_real, 5.0);
    vig_libera_portico(p);
}

// A job with prestressed family 1 (web 0.12, heel 0.05, downstand 0.04,
// spacing 0.70, concrete 0, types 1 and 2) and family 2 (web 0.14, the
// rest equal).
class VigTramoPretensado : public VigTramo {
protected:
    obra_t obra_ = {};
    opcVigas_t opc_ = {};
    familia_pretensada_t fam_[2] = {};
    tipo_pretensada_t tipos_[2] = {};
    hormigon_t horm_ = {};

    void SetUp() override
    {
        VigTramo::SetUp();
        horm_.Ec = 270000;
        DatMater.numHorms = 1;
        DatMater.hormigon = &horm_;
        tipos_[0].area_activa_mm2 = 150;
        tipos_[0].num_min_bovedillas = 1;
        tipos_[1].area_activa_mm2 = 200;
        tipos_[1].num_min_bovedillas = 3;
        fam_[0] = {nullptr, 0.12, 0.05, 0.04, 0.70, 0, 2, tipos_};
        fam_[1] = {nullptr, 0.14, 0.05, 0.04, 0.70, 0, 2, tipos_};
        opc_.pretensadas.num_familias = 2;
        opc_.pretensadas.familia = fam_;
        obra_.datosRes.opcVigas = &opc_;
    }
};

struct portico *pretensado(uint16_t familia, uint16_t tipo)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    struct tramo &t = p->tramo[0];
    t.tipoVigaEx = vig_PRETENSADA;
    t.numTaconesPretensados = 1;
    t.taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
    t.taconPretensado[0].familia = familia;
    t.taconPretensado[0].tipo = tipo;
    t.calculado = CIERTO;
    return p;
}

TEST_F(VigTramoPretensado, CambioDePretensada)
{
    struct portico *p = pretensado(1, 1);
    struct tramo &t = p->tramo[0];
    BOOL cambio = CIERTO;
    // the same family and type: nothing changes
    EXPECT_FALSE(vig_cambia_pretensado_tramo(&t, 1, 1, vig_AJUSTE_CENTRO, &obra_, &cambio));
    EXPECT_FALSE(cambio);
    EXPECT_TRUE(t.calculado);
    // another type of the family
    EXPECT_TRUE(vig_cambia_pretensado_tramo(&t, 1, 2, vig_AJUSTE_CENTRO, &obra_, &cambio));
    EXPECT_FALSE(cambio);
    EXPECT_FALSE(t.calculado);
    EXPECT_EQ(t.taconPretensado[0].tipo, 2);
    // another family of another web: the section takes its width
    EXPECT_TRUE(vig_cambia_pretensado_tramo(&t, 2, 99, vig_AJUSTE_CENTRO, &obra_, &cambio));
    EXPECT_TRUE(cambio);
    EXPECT_DOUBLE_EQ(t.datosTNormal.origen.ancho, 0.14);
    EXPECT_DOUBLE_EQ(t.datosTNormal.extremo.ancho, 0.14);
    EXPECT_DOUBLE_EQ(t.datosTNormal.origen.alto, 0.60);
    EXPECT_EQ(t.taconPretensado[0].familia, 2);
    EXPECT_EQ(t.taconPretensado[0].tipo, 99);
    vig_libera_portico(p);
}

TEST_F(VigTramoPretensado, SeccionDeLaFlechaDeUnaPretensada)
{
    escribe_flj();
    ASSERT_TRUE(flj_abre(OBRA));
    struct portico *p = pretensado(1, 2);
    p->posFicheroFlechas = 0;
    struct tramo &t = p->tramo[0];
    t.calculado = FALSO;
    t.longitudes[0] = 4.0;
    t.datosTNormal.origen.ala_izq = {0.35, 0.04, 0, 0, 0};
    t.datosTNormal.origen.ala_der = {0.35, 0.04, 0, 0, 0};
    t.datosTNormal.extremo = t.datosTNormal.origen;
    vig_calcula_tramo(p, 0, opciones_, CIERTO, FALSO, &obra_);
    // prestressed, active area 200 mm2; web (120 x 270000 x 10 / 270000 +
    // 2 x 700) / 10 = 260; lower part 0.05 x 100 + 40 / 10 = 9, at least
    // the heel 50 / 10; full width 12 + max(2, 3) x 0.7 x 100 + 2 x 70
    double scu = 0;
    const double f = flecha_directa(p, opciones_, 12 + 210 + 140, 260, 51, 9, CIERTO, 200, t.longitudes[0], &scu);
    EXPECT_NE(f, 0);
    EXPECT_DOUBLE_EQ(t.flecha, f / 100);
    EXPECT_DOUBLE_EQ(t.flechaSCU, scu / 100);
    double otra = 0;
    EXPECT_NE(flecha_directa(p, opciones_, 12 + 210 + 140, 260, 51, 9, CIERTO, 150, t.longitudes[0], &otra), f);
    vig_libera_portico(p);
}

TEST_F(VigTramo, Niveles)
{
    // spans of tops 3.0, 3.0, 2.8, 3.0; depths 0.6, 0.5, 0.6, 0.6
    struct portico *p = prueba_portico_crea(4, 4.0, 3.0, "P");
    p->tramo[1].datosTNormal.origen.alto = p->tramo[1].datosTNormal.extremo.alto = 0.5;
    p->tramo[2].despOrigen.dz = p->tramo[2].despExtremo.dz = -0.2;
    double s = 0, i = 0;
    vig_niveles_tramo(p, 1, &s, &i);
    EXPECT_DOUBLE_EQ(s, 3.0);
    EXPECT_DOUBLE_EQ(i, 2.5);
    EXPECT_TRUE(vig_mismo_nivel_tramos(p, 0, 1, CIERTO));
    EXPECT_FALSE(vig_mismo_nivel_tramos(p, 0, 1, FALSO));
    EXPECT_FALSE(vig_mismo_nivel_tramos(p, 0, 2, CIERTO));
    EXPECT_EQ(vig_tramo_nivel_extremo(p, 0, 3, 0, CIERTO), 2);   // the lowest top
    EXPECT_EQ(vig_tramo_nivel_extremo(p, 0, 3, 3, FALSO), 1);    // the highest bottom
    EXPECT_EQ(vig_tramo_nivel_extremo(p, 0, 1, 1, CIERTO), 1);   // a tie keeps the default
    uint16_t o = 99, e = 99;
    vig_tramos_mismo_nivel(p, 0, CIERTO, FALSO, &o, &e);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(e, 1);
    vig_tramos_mismo_nivel(p, 3, CIERTO, CIERTO, &o, &e);
    EXPECT_EQ(o, 3);
    EXPECT_EQ(e, 3);
    vig_tramos_mismo_nivel(p, 2, CIERTO, FALSO, &o, &e);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(e, 3);
    vig_libera_portico(p);
}

}   // namespace
