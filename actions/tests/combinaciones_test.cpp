// The calculation data, its global-stability record and the special load
// cases in the job file: golden blocks written, read and written again byte
// for byte; every stored version read to the record it stands for; damaged
// blocks refused naming the block, without reading past their end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "acciones.h"
#include "datsismo.h"
#include "formlist.h"
#include "prueba_acciones.h"
#include "prueba_calcver.h"
#include "sismocal.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velklist.h"
#include "velkspy.h"

namespace {

namespace cv = prueba_calcver;

const char *const RUTA = "/SECCION.BIN";

void escribe(const std::string &bytes)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), fp, "prueba", __LINE__);
    lc_fclose(fp);
}

std::string graba(const std::function<void(FILE *)> &g)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    g(fp);
    lc_fclose(fp);
    FILE *lf = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    std::string r;
    int c;
    while ((c = fgetc(lf)) != EOF) r.push_back((char)c);
    lc_fclose(lf);
    return r;
}

// Reads the bytes with lee; the reader must take them all.  A refusal (the
// end of the program) comes back as false through the end hook.
struct Fin {
    int codigo;
};
template <typename T>
bool lee(const std::string &bytes, const std::function<T *(FILE *)> &lector, T **r, bool entero = true)
{
    escribe(bytes);
    FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    error_registra_gancho_salida([](int c) { throw Fin{c}; });
    bool bien = true;
    try {
        *r = lector(fp);
        if (entero) {
            EXPECT_EQ(fgetc(fp), EOF);
        }
    } catch (const Fin &) {
        error_desmarca_en_curso();
        bien = false;
        *r = NULL;
    }
    error_registra_gancho_salida(NULL);
    lc_fclose(fp);
    return bien;
}

// A dynamic seismic record of two directions, one hypothesis each, three
// modes and a reduction of 4.
datsismo_t *sismo_dinamico(void)
{
    datsismo_t *s = datsismo_crea();
    s->sismo = SIS_DINAMICO;
    s->sismo_x = s->sismo_y = CIERTO;
    s->sismo_dinamico.reduccion = 4.0;
    sismocal_asigna_num_modos(s, 3);
    return s;
}

// Four solved cases, five real hypotheses {1, 1, 2, 0, 1} (wind with its
// opposite on case 2), two dynamic hypotheses over three modes with their
// participation, five groups, and a stability record with results.
cv::Calc rica(void)
{
    cv::Calc c;
    c.F = 4;
    c.modos = 3;
    c.S = 5;
    c.dirs = 2;
    c.porDir = 1;
    const uint16_t tipos[5] = {1, 1, 2, 0, 1};
    memcpy(c.tipos, tipos, sizeof tipos);
    c.indice = {0, 1, 2, 2, 3};
    c.coef = {1.0, 1.0, 1.25, -1.25, 0.5};
    c.participacion = true;
    c.hip.assign(2, std::vector<cv::HipModo>(3));
    for (int d = 0; d < 2; d++)
        for (int m = 0; m < 3; m++) {
            cv::HipModo &x = c.hip[d][m];
            x.red = 3.0 + d;
            x.despl = 2.0 + m;
            x.acel = 0.1 * (m + 1);
            x.coef = 0.01 * (d + 1) * (m + 1);
            x.factor = d == 0 ? 0.5 + m : 0.9 - 0.3 * m;   // X peaks at mode 2, Y at mode 0
        }
    c.modo.resize(3);
    for (int m = 0; m < 3; m++) {
        cv::Modo &x = c.modo[m];
        x.periodo = 0.8 / (m + 1);
        x.Lx = 0.5 + m;
        x.Ly = 0.9 - 0.3 * m;
        x.Lgz = 0.05 * m;
        x.Mx = 0.6 - 0.1 * m;
        x.My = 0.3 + 0.1 * m;
        x.red = 5.0;
        x.despl = 4.5;
        for (int k = 0; k <= m; k++) x.corr.push_back(k == m ? 1.0 : 0.25 * (k + 1));
    }
    const uint16_t grupos[5] = {3, 1, 2, 4, 5};
    memcpy(c.grupos, grupos, sizeof grupos);
    c.sismo = 1;
    cv::Estab &e = c.estab;
    e.grav = {0, 1, 3};
    e.modos = {2, 0, 1};
    e.viento = {2};
    e.factor_viento = {1.5};
    e.factor_din = {2.0, 2.5};
    e.resultados = true;
    e.mom_viento = {120.0};
    e.mom_modo = {80.0, 60.0, 40.0};
    e.rel_viento = {{10.0}, {11.0}, {12.0}};
    e.rel_modo = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    return c;
}

// What the reader must make of rica() stored at version v.
void compara(const cv::Calc &c, unsigned v, const datosCalc_t *d, const datsismo_t *s)
{
    SCOPED_TRACE("version " + std::to_string(v));
    EXPECT_EQ(d->numHipotesisFrontEstaticas, c.F);
    EXPECT_EQ(d->numHipotesisRealEstaticas, c.S);
    const bool din = v >= 12;
    EXPECT_EQ(d->numModos, din ? c.modos : 0);
    EXPECT_EQ(d->numDireccionesDinamicas, din ? 2 : 0);
    EXPECT_EQ(d->numHipotesisDinamDireccion, din ? 1 : 0);
    for (int k = 0; k < 5; k++) EXPECT_EQ(d->numTipos[k], c.tipos[k]);
    for (int i = 0; i < c.S; i++) {
        EXPECT_EQ(d->indiceH[i], c.indice[i]);
        EXPECT_EQ(d->coefH[i], c.coef[i]);
    }
    EXPECT_EQ(d->coefParticipacion_calculados != 0, din);
    if (din) {
        ASSERT_NE(d->coefParticipacion, nullptr);
        const coefParticipacion_t *p = d->coefParticipacion;
        for (int m = 0; m < 3; m++) {
            const coefpart_datos_modo_t &dm = p->datos_modo[m];
            const double T = v >= 19 ? c.modo[m].periodo : 1.0;
            EXPECT_EQ(dm.periodo, T);
            for (int k = 0; k <= m; k++) EXPECT_EQ(dm.coef_simultaneidad_modo[k], v >= 19 ? c.modo[m].corr[k] : 1.0);
            if (v >= 57) {
                EXPECT_EQ(dm.Lx, c.modo[m].Lx);
                EXPECT_EQ(dm.Lgz, c.modo[m].Lgz);
                EXPECT_EQ(dm.My, c.modo[m].My);
            } else {
                // Recomputed: the factor of the X hypothesis goes to Lx, of
                // the Y one to Ly; nothing else is known.
                EXPECT_EQ(dm.Lx, c.hip[0][m].factor);
                EXPECT_EQ(dm.Ly, c.hip[1][m].factor);
                EXPECT_EQ(dm.Lgz, 0.0);
                EXPECT_EQ(dm.Mx, 0.0);
            }
            for (int h = 0; h < 2; h++) {
                const coefpart_modo_t &x = p->hip[h].modo[m];
                const double coef = v >= 17 ? c.hip[h][m].coef : 0.0;
                EXPECT_EQ(x.coefModo, coef);
                if (v >= 57) {
                    EXPECT_EQ(x.redDuct, c.hip[h][m].red);
                    EXPECT_EQ(x.aceleracionModo, c.hip[h][m].acel);
                } else {
                    const double w = 6.283185307179586 / T;
                    EXPECT_DOUBLE_EQ(x.aceleracionModo, w * w * coef);
                    EXPECT_EQ(x.redDuct, v >= 52 ? c.modo[m].red : s->sismo_dinamico.reduccion);
                    EXPECT_EQ(x.redDesplaz, v >= 52 ? c.modo[m].despl : s->sismo_dinamico.reduccion);
                }
            }
        }
    } else {
        EXPECT_EQ(d->coefParticipacion, nullptr);
    }
    EXPECT_EQ(d->grupoCmbDesplazam, c.grupos[0]);
    EXPECT_EQ(d->grupoCmbHormigon, c.grupos[1]);
    EXPECT_EQ(d->grupoCmbAceroCon, c.grupos[2]);
    EXPECT_EQ(d->grupoCmbAceroLam, c.grupos[3]);
    EXPECT_EQ(d->grupoCmbCimentacT, v >= 38 ? c.grupos[4] : 0);
    EXPECT_EQ(d->conHipotesisSismo, c.sismo);
    if (v < 3) {
        EXPECT_EQ(d->estab_global, nullptr);
        return;
    }
    const estab_global_t *e = d->estab_global;
    ASSERT_NE(e, nullptr);
    const cv::Estab &x = c.estab;
    ASSERT_EQ(e->numHipotesisGravitatoria, x.grav.size());
    for (size_t g = 0; g < x.grav.size(); g++) EXPECT_EQ(e->hipGravitatoria[g], x.grav[g]);
    const uint16_t M = din ? 3 : 0;
    ASSERT_EQ(e->numModosAmplificar, M);
    for (uint16_t i = 0; i < M; i++) EXPECT_EQ(e->modo[i], v >= 22 ? x.modos[i] : i);
    ASSERT_EQ(e->numHipotesisViento, 1);
    EXPECT_EQ(e->hipViento[0], 2);
    EXPECT_EQ(e->factorDesplazamientosViento[0], 1.5);
    ASSERT_EQ(e->numHipotesisDinamicas, din ? 2 : 0);
    if (din) {
        EXPECT_EQ(e->factorDesplazamientosDinamicas[1], 2.5);
    }
    ASSERT_TRUE(e->hay_resultados);
    EXPECT_EQ(e->momentos.viento[0], 120.0);
    EXPECT_EQ(e->relacionMomentos.gravitatoria[2].viento[0], 12.0);
    if (din) {
        EXPECT_EQ(e->momentos.modoAmpl[2], 40.0);
        EXPECT_EQ(e->relacionMomentos.gravitatoria[1].modoAmpl[0], 4.0);
    } else {
        EXPECT_EQ(e->momentos.modoAmpl, nullptr);
    }
}

class DatosCalc : public PruebaAcciones {};
class AsigCCE : public PruebaAcciones {};

}  // namespace

TEST_F(DatosCalc, UnRegistroNuevoEstaVacioConUnaEstabilidadGlobalVacia)
{
    datosCalc_t *d = datcalc_crea();
    EXPECT_EQ(d->numHipotesisFrontEstaticas + d->numHipotesisRealEstaticas + d->numModos, 0);
    EXPECT_EQ(d->indiceH, nullptr);
    EXPECT_FALSE(d->coefParticipacion_calculados);
    EXPECT_EQ(d->grupoCmbHormigon + d->grupoCmbCimentacT, 0);
    ASSERT_NE(d->estab_global, nullptr);
    EXPECT_FALSE(estab_hay_ampliacion(d->estab_global));
    // The empty stability record: version 55, four zero counts, no results.
    EXPECT_EQ(graba([&](FILE *f) { estab_graba(d->estab_global, f); }),
              cv::Flujo().u16(55).u16(0).u16(0).u16(0).u16(0).b(false).s);
    estab_global_t *e = NULL;
    ASSERT_TRUE(lee<estab_global_t>(cv::Flujo().u16(55).u16(0).u16(0).u16(0).u16(0).b(false).s,
                                    [](FILE *f) { return estab_lee(0, f, NULL); }, &e));
    EXPECT_FALSE(estab_hay_ampliacion(e));
    estab_libera(e);
    datcalc_libera(d);
}

TEST_F(DatosCalc, ElBloqueActualSeLeeYSeVuelveAGrabarByteAByte)
{
    datsismo_t *s = sismo_dinamico();
    const cv::Calc c = rica();
    const std::string bytes = cv::bloque(c, 57);
    // Its first words: version 57, F 4, three modes, S 5, two directions of one.
    EXPECT_EQ(bytes.substr(0, 12), cv::Flujo().u16(57).u16(4).u16(3).u16(5).u16(2).u16(1).s);
    datosCalc_t *d = NULL;
    ASSERT_TRUE(lee<datosCalc_t>(bytes, [s](FILE *f) { return datcalc_lee(f, NULL, s); }, &d));
    compara(c, 57, d, s);
    EXPECT_EQ(graba([&](FILE *f) { datcalc_graba(d, f); }), bytes);
    // The stability block on its own, at 55.
    cv::Flujo e;
    cv::estab_de(e, c.estab, 57);
    EXPECT_EQ(graba([&](FILE *f) { estab_graba(d->estab_global, f); }), e.s);
    datcalc_libera(d);
    datsismo_libera(&s);
}

// Every version where the block changed, and the one before each.
TEST_F(DatosCalc, CadaVersionSeLeeAlRegistroQueRepresenta)
{
    datsismo_t *s = sismo_dinamico();
    const cv::Calc c = rica();
    const unsigned versiones[] = {1,  2,  3,  10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21,
                                  22, 36, 37, 38, 44, 45, 46, 50, 51, 52, 54, 55, 56, 57};
    for (unsigned v : versiones) {
        const uint16_t obra = (uint16_t)v;
        datosCalc_t *d = NULL;
        ASSERT_TRUE(lee<datosCalc_t>(cv::bloque(c, v), [&](FILE *f) { return datcalc_lee(f, &obra, s); }, &d)) << v;
        compara(c, v, d, s);
        datcalc_libera(d);
    }
    // A job file of version 60 keeps the block's own word.
    const uint16_t obra = 60;
    datosCalc_t *d = NULL;
    ASSERT_TRUE(lee<datosCalc_t>(cv::bloque(c, 56), [&](FILE *f) { return datcalc_lee(f, &obra, s); }, &d));
    compara(c, 56, d, s);
    datcalc_libera(d);
    datsismo_libera(&s);
}

// Recomputing old participation under NCh433 needs a period of largest
// mass: that of the mode where the hypothesis' factor is largest.
TEST_F(DatosCalc, LaParticipacionAntiguaBajoNch433UsaElPeriodoDelModoDeMayorParticipacion)
{
    datsismo_t *s = sismo_dinamico();
    s->sismo = SIS_NCH433;
    sismocal_asigna_num_modos(s, 3);
    const cv::Calc c = rica();
    const uint16_t obra = 45;
    datosCalc_t *d = NULL;
    ASSERT_TRUE(lee<datosCalc_t>(cv::bloque(c, 45), [&](FILE *f) { return datcalc_lee(f, &obra, s); }, &d));
    const double Tx = c.modo[2].periodo, Ty = c.modo[0].periodo;
    for (int m = 0; m < 3; m++) {
        const double T = c.modo[m].periodo;
        EXPECT_DOUBLE_EQ(d->coefParticipacion->hip[0].modo[m].redDuct, sismocal_reduccion_ductilidad(s, T, Tx));
        EXPECT_DOUBLE_EQ(d->coefParticipacion->hip[1].modo[m].redDuct, sismocal_reduccion_ductilidad(s, T, Ty));
    }
    datcalc_libera(d);
    datsismo_libera(&s);
}

TEST_F(DatosCalc, LaEstabilidadDeVersionesAntiguasTomaLosModosPorOrden)
{
    // Version 21, M = 3: modes 0, 1, 2 without mode numbers; version 11:
    // no M, no Y, no dynamic factors.
    cv::Estab x = rica().estab;
    x.resultados = false;
    struct {
        unsigned v;
        uint16_t M, Y;
    } casos[] = {{21, 3, 2}, {11, 0, 0}, {22, 3, 2}};
    for (const auto &k : casos) {
        cv::Flujo f;
        cv::estab_de(f, x, k.v);
        const uint16_t v = (uint16_t)k.v;
        estab_global_t *e = NULL;
        ASSERT_TRUE(lee<estab_global_t>(f.s, [&](FILE *fp) { return estab_lee(3, fp, &v); }, &e)) << k.v;
        ASSERT_EQ(e->numModosAmplificar, k.M);
        EXPECT_EQ(e->numHipotesisDinamicas, k.Y);
        for (uint16_t i = 0; i < k.M; i++) EXPECT_EQ(e->modo[i], k.v >= 22 ? x.modos[i] : i);
        EXPECT_FALSE(e->hay_resultados);
        EXPECT_EQ(e->momentos.viento, nullptr);
        estab_libera(e);
    }
}

// A cut block, a count or version byte changed: refused, never read past
// the end (the sanitizers would tell).
TEST_F(DatosCalc, UnBloqueDanadoSeRechazaSinLeerMasAllaDeSuFin)
{
    datsismo_t *s = sismo_dinamico();
    const std::string bytes = cv::bloque(rica(), 57);
    auto lector = [s](FILE *f) { return datcalc_lee(f, NULL, s); };
    for (size_t n = 0; n < bytes.size(); n++) {
        datosCalc_t *d = NULL;
        EXPECT_FALSE(lee<datosCalc_t>(bytes.substr(0, n), lector, &d)) << n;
    }
    // Offsets of the version, F, modes, S, directions, per direction, the
    // natures, an index, the participation flag, conHipotesisSismo and the
    // stability version, G, a gravity index and H.
    const size_t tras_hip = 22 + 5 * 10;
    const size_t part = 8 * (2 * 3 * 4 + 3 * 6 + 6);
    const size_t tras_part = tras_hip + 1 + part;
    const size_t estab = tras_part + 12;
    struct {
        size_t offset;
        uint16_t valor;
    } casos[] = {{0, 58},           {2, 0},          {4, 31},          {6, 3},    {8, 3},           {10, 0},
                 {12, 2},           {18, 1},         {22, 4},          {tras_hip, 2}, {tras_part + 10, 2},
                 {estab, 56},       {estab + 2, 9},  {estab + 4, 4},   {estab + 6, 0}};
    for (const auto &k : casos) {
        std::string b = bytes;
        if (k.offset == tras_hip) b[k.offset] = (char)k.valor;
        else b.replace(k.offset, 2, cv::Flujo().u16(k.valor).s);
        datosCalc_t *d = NULL;
        EXPECT_FALSE(lee<datosCalc_t>(b, lector, &d)) << k.offset;
    }
    datsismo_libera(&s);
}

// Any byte of the block changed: read (perhaps as a shorter block) or
// refused, never past the end or into a record that breaks its own counts
// (the sanitizers and the writer's checks would tell).
TEST_F(DatosCalc, CualquierByteCambiadoSeLeeOSeRechaza)
{
    datsismo_t *s = sismo_dinamico();
    const std::string bytes = cv::bloque(rica(), 57);
    auto lector = [s](FILE *f) { return datcalc_lee(f, NULL, s); };
    for (size_t i = 0; i < bytes.size(); i++)
        for (char x : {'\x00', '\xFF', '\x01'}) {
            std::string b = bytes;
            b[i] = x;
            datosCalc_t *d = NULL;
            if (lee<datosCalc_t>(b, lector, &d, false)) {
                graba([&](FILE *f) { datcalc_graba(d, f); });
                datcalc_libera(d);
            }
        }
    datsismo_libera(&s);
}

// A block of version 2 ends at conHipotesisSismo: the stability block
// starts with version 3 (the job reader then installs one).  Golden bytes,
// so that the test writer cannot hide a wrong gate.
TEST_F(DatosCalc, UnBloqueDeVersionDosTerminaSinEstabilidadGlobal)
{
    const std::string bytes = cv::Flujo()
                                  .u16(2).u16(2)                   // F, S
                                  .u16(1).u16(1).u16(0).u16(0).u16(0)
                                  .u16(0).d(1.0).u16(1).d(1.0)     // indiceH, coefH
                                  .u16(3).u16(1).u16(2).u16(4)     // groups
                                  .u16(0)                          // conHipotesisSismo
                                  .s;
    for (uint16_t v : {(uint16_t)0, (uint16_t)2}) {
        datosCalc_t *d = NULL;
        ASSERT_TRUE(lee<datosCalc_t>(bytes, [&](FILE *f) { return datcalc_lee(f, &v, NULL); }, &d)) << v;
        EXPECT_EQ(d->numHipotesisRealEstaticas, 2);
        EXPECT_EQ(d->coefH[1], 1.0);
        EXPECT_EQ(d->grupoCmbAceroLam, 4);
        EXPECT_EQ(d->estab_global, nullptr);
        datcalc_libera(d);
    }
    // Version 3 goes on into the stability block: these bytes are short.
    const uint16_t v3 = 3;
    datosCalc_t *d = NULL;
    EXPECT_FALSE(lee<datosCalc_t>(bytes, [&](FILE *f) { return datcalc_lee(f, &v3, NULL); }, &d));
}

TEST_F(AsigCCE, UnaObraNuevaTieneUnCasoQueUsaLaPrimeraHipotesis)
{
    asigCCE_t *a = asigcce_crea_defecto();
    ASSERT_EQ(a->numCCE, 1);
    EXPECT_EQ(asigcce_tipo(a, 0), -1);
    EXPECT_EQ(graba([&](FILE *f) { asigcce_graba(a, f); }), std::string("\x0A\x01\xFF", 3) + cv::Flujo().u16(0).s);
    asigcce_libera(a);
}

TEST_F(AsigCCE, AmbasFormasSeLeenYLaActualSeVuelveAGrabarByteAByte)
{
    const std::string actual = std::string("\x0A\x03\xFE", 3) + cv::Flujo().u16(5).s + "\x01" + cv::Flujo().u16(6).s +
                               std::string(1, '\0') + cv::Flujo().u16(0xFFFF).s;
    asigCCE_t *a = NULL;
    ASSERT_TRUE(lee<asigCCE_t>(actual, asigcce_lee, &a));
    ASSERT_EQ(a->numCCE, 3);
    EXPECT_EQ(a->tipoCCE[0], -2);
    EXPECT_EQ(a->hipFront[1], 6);
    EXPECT_EQ(a->hipFront[2], 0xFFFF);
    EXPECT_EQ(graba([&](FILE *f) { asigcce_graba(a, f); }), actual);
    asigcce_libera(a);
    // The old form: two cases, types only; written again in the current one.
    ASSERT_TRUE(lee<asigCCE_t>(std::string("\x02\x04\xFF", 3), asigcce_lee, &a));
    ASSERT_EQ(a->numCCE, 2);
    EXPECT_EQ(a->tipoCCE[0], 4);
    EXPECT_EQ(a->tipoCCE[1], -1);
    EXPECT_EQ(graba([&](FILE *f) { asigcce_graba(a, f); }),
              std::string("\x0A\x02\x04", 3) + cv::Flujo().u16(0).s + "\xFF" + cv::Flujo().u16(0).s);
    asigcce_libera(a);
}

TEST_F(AsigCCE, UnBloqueDanadoONuevoSeRechaza)
{
    const std::string casos[] = {
        std::string("\x09", 1),                      // a version of its own unknown
        std::string("\x0B\x01\x01\x00\x00", 5),      // likewise
        std::string("\x7F", 1),
        std::string("\x0A\x09", 2),                  // more cases than a job holds
        std::string("\xFF", 1),                      // a negative count
        std::string("\x01\x05", 2),                  // a type beyond 4
        std::string("\x01\xFD", 2),                  // a type below -2
        std::string("\x0A\x02\x01\x02\x00\x02", 6),  // a front hypothesis short
        std::string("\x0A", 1),
        std::string(),
    };
    for (const std::string &c : casos) {
        asigCCE_t *a = NULL;
        EXPECT_FALSE(lee<asigCCE_t>(c, asigcce_lee, &a)) << c.size();
    }
}

// The listing of the cases: title underlined, the table of number and type.
TEST_F(AsigCCE, ElListadoDaCadaCasoConSuNumeroYSuTipo)
{
    asigCCE_t *a = asigcce_crea(3);
    a->tipoCCE[1] = 4;
    a->tipoCCE[2] = 0;
    listado_t *l = vlist_abre_listado("/CCE.LST", 0);
    asigcce_listado(l, "CASOS DE CARGA ESPECIALES", a);
    vlist_cierra_listado(l);
    asigcce_libera(a);
    FILE *f = lc_fopen("/CCE.LST", "rb", "prueba", __LINE__);
    std::string bytes;
    int c;
    while ((c = fgetc(f)) != EOF) bytes.push_back((char)c);
    lc_fclose(f);
    array_t *e = arr_Crear(0, elem_CADENA, 0);
    for (size_t i = 0; i < bytes.size();) {
        size_t fin = bytes.find("\r\n", i);
        if (fin == std::string::npos) fin = bytes.size();
        arr_AnyadirCADENA(e, bytes.substr(i, fin - i).c_str());
        i = fin + 2;
    }
    array_t *s = arr_Crear(0, elem_CADENA, 0);
    flist_formatea(e, s, FORMLIST_SIN_PAGINAS, 80, FORMLIST_IMPRESORA, NULL);
    std::vector<std::string> r;
    for (uint32_t k = 0; k < arr_GetNumElementos(s); k++) {
        std::string t = arr_GetCADENA(s, k);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        r.push_back(t);
    }
    arr_Destruir(e);
    arr_Destruir(s);
    std::string todo;
    for (const std::string &t : r) todo += t + "\n";
    SCOPED_TRACE(todo);
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(r[0], "CASOS DE CARGA ESPECIALES");
    EXPECT_EQ(r[1].find_first_not_of(r[1][0]), std::string::npos);   // the underline
    auto fila = [&](const char *numero, int tipo) {
        const std::string texto = asigcce_nombre_tipo(tipo);
        for (const std::string &t : r)
            if (t.find(texto) != std::string::npos && t.find(numero) < t.find(texto)) return true;
        return false;
    };
    EXPECT_NE(todo.find("Caso"), std::string::npos);
    EXPECT_NE(todo.find("Tipo"), std::string::npos);
    EXPECT_TRUE(fila("1", -1));
    EXPECT_TRUE(fila("2", 4));
    EXPECT_TRUE(fila("3", 0));
    EXPECT_EQ(todo.find(asigcce_nombre_tipo(1)), std::string::npos);
}
