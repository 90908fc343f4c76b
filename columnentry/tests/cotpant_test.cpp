// The point sets of shear-wall geometries: made with their data, copied,
// moved (the source left empty of its kind), written and read back equal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cotpant.h"
#include "prueba_bytes.h"
#include "velkbin.h"
#include "velkspy.h"

namespace {

// The geometry's data: a u16 made from the owner's value and read into.
BOOL crea(void **d, void *arg)
{
    uint16_t *v = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    *v = arg != NULL ? *(const uint16_t *)arg : 0;
    *d = v;
    return CIERTO;
}
void copia(void **d, const void *o)
{
    uint16_t *v = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    *v = *(const uint16_t *)o;
    *d = v;
}
void pon(void **d, void *o) { *d = o; }
void libera(void *d) { mem_free(d); }
void lee(void **d, FILE *f, uint16_t)
{
    if (*d == NULL) *d = mem_calloc(1, sizeof(uint16_t));
    *(uint16_t *)*d = bin_lee_ushort(f);
}
int32_t graba(const void *d, FILE *f)
{
    bin_graba_ushort(*(const uint16_t *)d, f);
    return 1;
}
const cota_ganchos_t GANCHOS = {crea, NULL, pon, copia, libera, lee, graba, NULL, NULL};

uint16_t *dato(uint16_t v)
{
    uint16_t *d = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    *d = v;
    return d;
}

// A wall of three points and two legs, data 7 on the geometry and 11, 12
// on the legs.
geo_t *muro(void)
{
    uint16_t siete = 7;
    geo_t *g = cotpant_crea_cotas(0, &GANCHOS, &GANCHOS, &siete);
    const cota_ref_t nulo = cota_punto_nulo();
    cota_anyade_coord(&nulo, 0, &nulo, 0, NULL, NULL, &g->PunBase, 0);
    cota_anyade_coord(&nulo, 4, &nulo, 0, NULL, NULL, &g->PunBase, 0);
    cota_anyade_coord(&nulo, 4, &nulo, 3, NULL, NULL, &g->PunBase, 0);
    cota_anyade_seg(cota_ref(0, CIERTO), cota_ref(1, CIERTO), dato(11), CIERTO, NULL, &g->SegBase);
    cota_anyade_seg(cota_ref(1, CIERTO), cota_ref(2, CIERTO), dato(12), CIERTO, NULL, &g->SegBase);
    return g;
}

void borra(geo_t *g)
{
    cotpant_libera_cotas(g);
    mem_free(g);
}

std::string bytes(const geo_t *g)
{
    return escribe([&](FILE *f) { cotpant_graba_cotas(g, f); });
}

TEST(CotasPantalla, SeGrabaYSeLeeIgualConSusDatos)
{
    geo_t *g = muro();
    EXPECT_EQ(*(const uint16_t *)g->pdatos, 7);
    const std::string b = bytes(g);
    geo_t r;
    uint16_t cero = 0;
    long resto = -1;
    lee_de<int>(b, [&](FILE *f) {
        cotpant_lee_cotas(&r, 0, &GANCHOS, &GANCHOS, &cero, f, 60);
        return 0;
    }, &resto);
    EXPECT_EQ(resto, 0);
    EXPECT_EQ(*(const uint16_t *)r.pdatos, 7);
    ASSERT_EQ(r.SegBase.numero, 2);
    EXPECT_EQ(*(const uint16_t *)r.SegBase.lista[1].datos, 12);
    EXPECT_EQ(bytes(&r), b);
    cotpant_libera_cotas(&r);
    borra(g);
}

TEST(CotasPantalla, UnaCopiaYUnTrasladoConservanLaGeometria)
{
    geo_t *g = muro();
    const std::string b = bytes(g);
    geo_t *c = cotpant_duplica_cotas(g);
    EXPECT_NE(c->SegBase.lista[0].datos, g->SegBase.lista[0].datos);
    EXPECT_EQ(bytes(c), b);
    geo_t destino;
    cotpant_mueve_cotas(&destino, g);
    EXPECT_EQ(destino.SegBase.puntos, &destino.PunBase);
    EXPECT_EQ(bytes(&destino), b);
    // The source is an empty geometry of its kind with its tables.
    EXPECT_EQ(g->PunBase.numero, 0);
    EXPECT_EQ(g->SegBase.numero, 0);
    EXPECT_EQ(g->pdatos, nullptr);
    EXPECT_EQ(g->pfunc, &GANCHOS);
    EXPECT_EQ(g->SegBase.puntos, &g->PunBase);
    cotpant_libera_cotas(&destino);
    borra(c);
    borra(g);
}

// A record initialised in place takes its tables and its data from the
// geometry table; a copy into an uninitialised record is deep and equal.
TEST(CotasPantalla, IniciadaEnSuSitioYCopiadaEnOtra)
{
    uint16_t nueve = 9;
    geo_t g;
    cotpant_inic_cotas(&g, 0, &GANCHOS, NULL, &GANCHOS, NULL, NULL, &nueve);
    EXPECT_EQ(*(const uint16_t *)g.pdatos, 9);
    EXPECT_EQ(g.PunBase.numero, 0);
    EXPECT_EQ(g.SegBase.puntos, &g.PunBase);
    cotpant_libera_cotas(&g);

    geo_t *m = muro();
    geo_t c;
    cotpant_copia_cotas(&c, m);
    EXPECT_EQ(bytes(&c), bytes(m));
    EXPECT_NE(c.pdatos, m->pdatos);
    EXPECT_NE(c.SegBase.lista[1].datos, m->SegBase.lista[1].datos);
    EXPECT_EQ(c.SegBase.puntos, &c.PunBase);
    borra(m);   // the copy outlives its source
    EXPECT_EQ(*(const uint16_t *)c.SegBase.lista[1].datos, 12);
    cotpant_libera_cotas(&c);
}

}  // namespace
