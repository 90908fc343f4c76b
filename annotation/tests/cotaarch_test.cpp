// A dimension geometry in a binary data file: the bytes of an empty one and
// of one with points of every kind, flags, segments with data and an
// associated set; read back equal; damaged blocks stopped.
#include <gtest/gtest.h>

#include <cmath>

#include "prueba_bytes.h"
#include "cotas.h"
#include "velkbin.h"
#include "velkspy.h"

namespace {

inline std::string b(unsigned v) { return std::string(1, (char)v); }
inline std::string ref(unsigned ind, bool base) { return u16(ind) + b(base ? 1 : 0); }
const unsigned NULO = 0xFFFF;

// Segment data: a u16 in the file.
void libera_dato(void *d) { mem_free(d); }
void lee_dato(void **hueco, FILE *f, uint16_t)
{
    uint16_t *v = (uint16_t *)mem_malloc(sizeof(uint16_t));
    *v = bin_lee_ushort(f);
    *hueco = v;
}
int32_t graba_dato(const void *d, FILE *f)
{
    bin_graba_ushort(*(const uint16_t *)d, f);
    return 1;
}
const cota_ganchos_t GANCHOS_SEG = {NULL, NULL, NULL, NULL, libera_dato, lee_dato, graba_dato, NULL, NULL};

uint16_t *dato(uint16_t v)
{
    uint16_t *d = (uint16_t *)mem_malloc(sizeof(uint16_t));
    *d = v;
    return d;
}

cota_punto_t punto(int32_t tipo)
{
    cota_punto_t p{};
    p.tipo = tipo;
    return p;
}

// A geometry of one associated set (2 levels), base points b0 (1, 2),
// b1 'V' at x(b0) + 3 and b2 (x(b1), y(b0) + 0.5); the set's point
// a0 aligned from b0 towards b2; base segment b0-b2 with data 77 in the set.
void llena(geo_t *g)
{
    cota_inic_geo(g, 0, NULL, NULL, &GANCHOS_SEG, NULL, NULL, NULL);
    cota_inserta_asoc(0, 2, g, 1);
    cota_puntos_t *pb = &g->PunBase;
    pb->lista = (cota_punto_t *)mem_calloc(3, sizeof(cota_punto_t));
    pb->numero = 3;
    pb->lista[0] = punto(COTA_COORD);
    pb->lista[0].coord.puntox = pb->lista[0].coord.puntoy = cota_punto_nulo();
    pb->lista[0].coord.incrx = 1;
    pb->lista[0].coord.incry = 2;
    pb->lista[1] = punto(COTA_HORVER);
    pb->lista[1].horver.punto = cota_ref(0, CIERTO);
    pb->lista[1].horver.incr = 3;
    pb->lista[1].horver.HoV = 'V';
    pb->lista[2] = punto(COTA_COORD);
    pb->lista[2].coord.puntox = cota_ref(1, CIERTO);
    pb->lista[2].coord.puntoy = cota_ref(0, CIERTO);
    pb->lista[2].coord.incry = 0.5;
    for (int i = 0; i < 3; i++) pb->lista[i].asoc = (BOOL *)mem_calloc(1, sizeof(BOOL));
    pb->lista[2].asoc[0] = CIERTO;
    g->SegBase.lista = (cota_seg_t *)mem_calloc(1, sizeof(cota_seg_t));
    g->SegBase.numero = 1;
    g->SegBase.lista[0].origen = cota_ref(0, CIERTO);
    g->SegBase.lista[0].extremo = cota_ref(2, CIERTO);
    g->SegBase.lista[0].datos = dato(77);
    g->SegBase.lista[0].asoc = (BOOL *)mem_calloc(1, sizeof(BOOL));
    g->SegBase.lista[0].asoc[0] = CIERTO;
    cota_puntos_t *pa = &g->PunAsoc[0];
    pa->lista = (cota_punto_t *)mem_calloc(1, sizeof(cota_punto_t));
    pa->numero = 1;
    pa->lista[0] = punto(COTA_ALIN);
    pa->lista[0].alin.punto1 = cota_ref(0, CIERTO);
    pa->lista[0].alin.punto2 = cota_ref(2, CIERTO);
    pa->lista[0].alin.incr = 0.25;
}

const std::string LLENA = u16(1) +
    // base: one segment with its data and its flag, three points twice counted
    u16(1) + ref(0, true) + ref(2, true) + u16(77) + u16(1) + b(1) +
    u16(3) + u16(3) +
    u16(0) + ref(NULO, true) + ref(NULO, true) + f64(1) + f64(2) + u16(1) + b(0) +
    u16(2) + ref(0, true) + f64(3) + "V" + u16(1) + b(0) +
    u16(0) + ref(1, true) + ref(0, true) + f64(0) + f64(0.5) + u16(1) + b(1) +
    // the associated set: its levels, no segment, one point without flags
    u16(2) + u16(0) + u16(1) + u16(1) + u16(1) + ref(0, true) + ref(2, true) + f64(0.25) + u16(0);

geo_t *lee(const std::string &bytes, long *resto = nullptr)
{
    return lee_de<geo_t *>(bytes, [](FILE *f) {
        geo_t *g = new geo_t;
        cota_inic_geo(g, 0, NULL, NULL, &GANCHOS_SEG, NULL, NULL, NULL);
        cota_lee_geo(g, f, 60);
        return g;
    }, resto);
}

void libera(geo_t *g)
{
    cota_libera_geo(g, NULL, NULL);
    delete g;
}

TEST(ArchivoCota, UnaGeometriaVaciaSonTresCeros)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(escribe([&](FILE *f) { cota_graba_geo(&g, f); }), u16(0) + u16(0) + u16(0));
    cota_libera_geo(&g, NULL, NULL);
    long resto = -1;
    geo_t *r = lee(u16(0) + u16(0) + u16(0), &resto);
    EXPECT_EQ(resto, 0);
    EXPECT_EQ(r->numAsoc, 0);
    EXPECT_EQ(r->nivelesCalculados, CIERTO);
    libera(r);
}

TEST(ArchivoCota, PuntosDeCadaTipoMarcasSegmentosYConjuntosSeGrabanYSeLeenIguales)
{
    geo_t g;
    llena(&g);
    EXPECT_EQ(escribe([&](FILE *f) { cota_graba_geo(&g, f); }), LLENA);
    cota_libera_geo(&g, NULL, NULL);

    long resto = -1;
    geo_t *r = lee(LLENA, &resto);
    EXPECT_EQ(resto, 0);
    ASSERT_EQ(r->numAsoc, 1);
    EXPECT_EQ(r->numNiveles, 2);
    EXPECT_EQ(r->nivelesCalculados, FALSO);
    EXPECT_EQ(r->PunAsoc[0].primerNivel, 0);
    EXPECT_EQ(r->PunAsoc[0].ultimoNivel, 1);
    EXPECT_EQ(r->PunAsoc[0].PunBase, &r->PunBase);
    ASSERT_EQ(r->PunBase.numero, 3);
    EXPECT_EQ(r->PunBase.lista[1].horver.HoV, 'V');
    EXPECT_EQ(r->PunBase.lista[2].asoc[0], CIERTO);
    EXPECT_EQ(r->PunAsoc[0].lista[0].asoc, nullptr);
    ASSERT_EQ(r->SegBase.numero, 1);
    EXPECT_EQ(*(const uint16_t *)r->SegBase.lista[0].datos, 77);
    double x = 0, y = 0;
    cota_xy_punto(2, &r->PunBase, &x, &y);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 2.5);
    cota_xy_punto(0, &r->PunAsoc[0], &x, &y);   // a quarter of the way from b0 to b2
    EXPECT_NEAR(x, 1.0 + 0.25 * 3 / std::hypot(3.0, 0.5), 1e-12);
    EXPECT_EQ(escribe([&](FILE *f) { cota_graba_geo(r, f); }), LLENA);
    libera(r);
}

TEST(ArchivoCota, UnBloqueDanadoSeRechaza)
{
    const size_t puntos = LLENA.find(u16(3) + u16(3));
    const size_t asoc = LLENA.size() - (u16(2) + u16(0) + u16(1) + u16(1) + u16(1) + ref(0, true) + ref(2, true) +
                                        f64(0.25) + u16(0)).size();
    auto cambia = [](std::string s, size_t en, const std::string &por) { return s.replace(en, por.size(), por); };
    struct Caso {
        const char *que;
        std::string bytes;
    } casos[] = {
        {"corto", LLENA.substr(0, LLENA.size() - 1)},
        {"sin puntos", LLENA.substr(0, puntos)},
        {"cuenta repetida distinta", cambia(LLENA, puntos, u16(3) + u16(2))},
        {"cuenta de puntos sin bytes", cambia(LLENA, puntos, u16(60000) + u16(60000))},
        {"marcas de mas en la base", cambia(LLENA, 12, u16(2))},
        {"referencia a un punto que no hay", cambia(LLENA, 2 + 2, ref(9, true))},
        {"conjunto sin niveles", cambia(LLENA, asoc, u16(0))},
        {"marcas en un punto del conjunto", cambia(LLENA, LLENA.size() - 2, u16(1))},
        {"segmento sin puntos", u16(0) + u16(1) + ref(0, true) + ref(1, true) + u16(5) + u16(0) + u16(0)},
        {"referencias en ciclo", u16(0) + u16(0) + u16(2) + u16(2) +
                                     u16(0) + ref(1, true) + ref(NULO, true) + f64(1) + f64(0) + u16(0) +
                                     u16(0) + ref(0, true) + ref(NULO, true) + f64(1) + f64(0) + u16(0)},
        {"alineado con sus extremos iguales", u16(0) + u16(0) + u16(2) + u16(2) +
                                                  u16(0) + ref(NULO, true) + ref(NULO, true) + f64(1) + f64(0) + u16(0) +
                                                  u16(1) + ref(0, true) + ref(0, true) + f64(0.5) + u16(0)},
        {"referencia del conjunto a un punto base que no hay", cambia(LLENA, LLENA.size() - 2 - 8 - 3 - 3, ref(3, true))},
        // the point's evaluation takes only 'H' or 'V'
        {"punto horizontal o vertical de otra letra", cambia(LLENA, LLENA.find("V"), "h")},
    };
    for (const Caso &c : casos) EXPECT_EXIT(lee(c.bytes), testing::ExitedWithCode(4), "") << c.que;
}

TEST(ArchivoCota, UnRegistroSinLosDatosQueElLectorLeeraNoSeGraba)
{
    // Segment data read for every segment of a set whose table reads: one
    // without data would shift every later value, so nothing is written.
    geo_t g;
    llena(&g);
    mem_free(g.SegBase.lista[0].datos);
    g.SegBase.lista[0].datos = NULL;
    FILE *f = tmpfile();
    EXPECT_EXIT(cota_graba_geo(&g, f), testing::ExitedWithCode(4), "");
    EXPECT_EQ(ftell(f), 0);
    fclose(f);
    cota_libera_geo(&g, NULL, NULL);
}

// The owner's read hook is told the version of the file being read, and a
// write hook that answers failure fails the write.
uint16_t s_version_vista = 0;
void lee_con_version(void **hueco, FILE *f, uint16_t version)
{
    s_version_vista = version;
    lee_dato(hueco, f, version);
}
int32_t graba_fallida(const void *, FILE *) { return 0; }

TEST(ArchivoCota, LosDatosSeLeenConLaVersionDelFicheroYUnaEscrituraFallidaNoPasa)
{
    const cota_ganchos_t con_version = {NULL, NULL, NULL, NULL, libera_dato, lee_con_version, graba_dato, NULL, NULL};
    geo_t *r = lee_de<geo_t *>(LLENA, [&](FILE *f) {
        geo_t *g = new geo_t;
        cota_inic_geo(g, 0, NULL, NULL, &con_version, NULL, NULL, NULL);
        cota_lee_geo(g, f, 57);
        return g;
    });
    EXPECT_EQ(s_version_vista, 57);
    EXPECT_EQ(*(const uint16_t *)r->SegBase.lista[0].datos, 77);
    libera(r);

    geo_t g;
    llena(&g);
    const cota_ganchos_t fallida = {NULL, NULL, NULL, NULL, libera_dato, lee_dato, graba_fallida, NULL, NULL};
    g.SegBase.pfunc = &fallida;
    EXPECT_EXIT(escribe([&](FILE *f) { cota_graba_geo(&g, f); }), testing::ExitedWithCode(4), "");
    g.SegBase.pfunc = &GANCHOS_SEG;
    cota_libera_geo(&g, NULL, NULL);
}

}  // namespace
