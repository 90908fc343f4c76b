// The support zones of the column spans set from the floors that meet the
// columns, on a small job worked by hand (floors 3 m apart): the zone is
// the deepest member at the column, a column that no member meets keeps
// its zone unset, a zone the user set is kept, and the column design's
// buckling lengths then run over each storey's clear height.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modelo.h"
#include "obtramo.h"
#include "panyo.h"
#include "tramopil.h"
#include "prueba_modelo.h"
#include "zonapoyo.h"

namespace {

const double SIN = TRAMO_COTA_SIN_ASIGNAR;

class Zonas : public PruebaModelo {
public:
    std::vector<planta_uni_t *> grupos_;
    // Every level of the job's column lines unset, as a job whose spans
    // the floor program never cut keeps them.
    void sin_zonas()
    {
        for (uint16_t i = 0; i < obra()->numPilares; i++) {
            pilar_t *p = &obra()->pilar[i];
            p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = SIN;
            for (uint16_t k = 0; k < p->numPlantas; k++) {
                p->planta[k].coef[2] = p->planta[k].coef[3] = 1.0;
                for (uint16_t t = 0; t < p->planta[k].tramos.numTramos; t++)
                    p->planta[k].tramos.tramo[t].cota_inferior = p->planta[k].tramos.tramo[t].cota_superior = SIN;
            }
        }
    }
    planta_uni_t *grupo(uint16_t g)
    {
        grupos_[g] = planta_de_grupo(g);
        return grupos_[g];
    }
    // A panel 0.30 deep over the square (x0, y0)-(x1, y1).
    panyo_t *losa(double x0, double y0, double x1, double y1, int32_t tipo = PANYO_UNIDIR, int16_t alto_cm = 30)
    {
        panyo_t *pa = panyo_cuadrado(tipo, x0, y0, x1, y1);
        pa->alto = alto_cm;
        return pa;
    }
    // A hanging beam 0.30 x h (unless tipo says otherwise) from job column i at (x, y) to a free support.
    viga_t *viga_desde(uint16_t i, double x, double y, double h, tipoViga_t tipo = VT_CANTOF)
    {
        bigpilar_t *bp = en_planta(i, x, y);
        return viga(tipo, 0.30, {bp, apoyo(APO_VIGA, x + 4.0, y)}, h);
    }
    const tramo_pilar_t &zona(uint16_t i, uint16_t k) { return obra()->pilar[i].planta[k].tramos.tramo[0]; }
    // n unset spans in the list, as the floor program leaves a cut it made
    // before the zones were written
    static void cortes(tramos_pilar_t *t, uint16_t n)
    {
        mem_free(t->tramo);
        t->tramo = (tramo_pilar_t *)mem_calloc(n, sizeof(tramo_pilar_t));
        t->numTramos = n;
        for (uint16_t k = 0; k < n; k++) t->tramo[k] = tramo_pilar_t{SIN, SIN, TRAMO_VIGAS};
    }
    // A hanging beam 0.30 x h whose top lies des below the floor.
    viga_t *viga_bajada(uint16_t i, double x, double y, double h, double des)
    {
        viga_t *vi = viga_desde(i, x, y, h);
        vi->secViga.desnivel = des;
        return vi;
    }
};

// Columns A, B and C of two floors.  Floor 1: A under a 0.30 slab and a
// 0.60 beam, B under the slab alone, C with a zone its user set (-0.25).
// Floor 2: A under the slab, nothing at B or C.
TEST_F(Zonas, LaZonaEsElElementoMasProfundoQueLlegaAlPilar)
{
    grupos({1, 1});
    const uint16_t a = columna(0, 0, 2), b = columna(10, 0, 2), c = columna(20, 0, 2);
    sin_zonas();
    obra()->pilar[c].planta[0].tramos.tramo[0].cota_inferior = -0.25;
    obra()->pilar[c].planta[0].tramos.tramo[0].cota_superior = 0.0;
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    grupo(1);
    losa(-1, -1, 12, 5);
    viga_desde(a, 0, 0, 0.60);
    en_planta(b, 10, 0);
    viga_desde(c, 20, 0, 0.60);
    grupo(2);
    losa(-1, -1, 5, 5);
    en_planta(a, 0, 0);
    en_planta(b, 10, 0);

    EXPECT_EQ(mod_asigna_zonas_apoyo(obra(), grupos_.data()), 3u);
    struct caso_t {
        uint16_t pilar, storey;
        double inf, sup;
    } casos[] = {
        {a, 0, -0.60, 0.0}, {b, 0, -0.30, 0.0}, {c, 0, -0.25, 0.0},   // C: the user's zone kept
        {a, 1, -0.30, 0.0}, {b, 1, SIN, SIN},   {c, 1, SIN, SIN},     // no floor reaches B or C
    };
    for (const caso_t &k : casos) {
        SCOPED_TRACE(testing::Message() << "pilar " << k.pilar << " tramo " << k.storey);
        EXPECT_DOUBLE_EQ(zona(k.pilar, k.storey).cota_inferior, k.inf);
        EXPECT_DOUBLE_EQ(zona(k.pilar, k.storey).cota_superior, k.sup);
    }
    // no foundation floor group: the base zones stay unset
    EXPECT_EQ(obra()->pilar[a].cota_inf_apoyo_gpi, SIN);
    // a second pass finds every zone set and changes nothing
    EXPECT_EQ(mod_asigna_zonas_apoyo(obra(), grupos_.data()), 0u);
}

// The buckling lengths the column design reads: with the zones set, each
// storey's clear height (floor to the underside of the zone above, from the
// top of the zone below) times the floor's coefficients; unset, the length
// of the lower storey ran past its top floor to the column's head.
TEST_F(Zonas, ConLasZonasElPandeoEsLaAlturaLibreDeCadaPlanta)
{
    grupos({1, 1});
    const uint16_t a = columna(0, 0, 2);
    sin_zonas();
    for (uint16_t f = 0; f < 2; f++) {
        obra()->planta[f].coefPilaresHorm[0] = 0.7;
        obra()->planta[f].coefPilaresHorm[1] = 1.0;
    }
    const pilar_t *p = &obra()->pilar[a];
    double Lx, Ly, L;
    obtramo_longitudes_pandeo(obra(), p, 0, &Lx, &Ly, &L);
    EXPECT_NEAR(L, 6.0, 1e-9);   // the fault: unbraced over the whole column

    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    grupo(1);
    losa(-1, -1, 5, 5);
    viga_desde(a, 0, 0, 0.60);
    grupo(2);
    losa(-1, -1, 5, 5);
    en_planta(a, 0, 0);
    ASSERT_EQ(mod_asigna_zonas_apoyo(obra(), grupos_.data()), 2u);
    const struct {
        uint16_t t;
        double L;
    } casos[] = {{0, 3.0 - 0.60}, {1, 6.0 - 0.30 - 3.0}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.t);
        obtramo_longitudes_pandeo(obra(), p, k.t, &Lx, &Ly, &L);
        EXPECT_NEAR(L, k.L, 1e-9);
        EXPECT_NEAR(Lx, 0.7 * k.L, 1e-9);
        EXPECT_NEAR(Ly, 1.0 * k.L, 1e-9);
    }
}

// A founded column takes its base zone from the foundation's beams at it.
TEST_F(Zonas, LaBaseDeUnPilarCimentadoEsLaDeSusVigasDeCimentacion)
{
    grupos({1});
    const uint16_t a = columna(0, 0, 1), b = columna(10, 0, 1);
    sin_zonas();
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    grupo(0);
    viga_desde(a, 0, 0, 0.50, VCIMENTACION);
    en_planta(b, 10, 0);
    grupo(1);
    EXPECT_EQ(mod_asigna_zonas_apoyo(obra(), grupos_.data()), 1u);
    EXPECT_DOUBLE_EQ(obra()->pilar[a].cota_inf_apoyo_gpi, -0.50);
    EXPECT_DOUBLE_EQ(obra()->pilar[a].cota_sup_apoyo_gpi, 0.0);
    EXPECT_EQ(obra()->pilar[b].cota_inf_apoyo_gpi, SIN);
    EXPECT_EQ(obra()->pilar[b].cota_sup_apoyo_gpi, SIN);
}

// A storey cut into two spans by the floor's two bands at column A: a
// 0.50 beam at the floor ([-0.50, 0]) and a 0.40 beam lowered 1.5 m
// ([-1.90, -1.50]).  Each span takes its band, the lower the lower, so the
// buckling lengths are the clear heights 3 - 1.90 = 1.10 below the lowered
// beam and (3 - 0.50) - (3 - 1.50) = 1.00 above it; the model's node
// between the spans stands at the lowered beam's top, 1.50.  A storey of
// two spans at B with one band only keeps its lower zone unset and its
// top span takes the band.
TEST_F(Zonas, LosTramosBajosDeUnaPlantaTomanSusBandas)
{
    grupos({1});
    const uint16_t a = columna(0, 0, 1), b = columna(10, 0, 1);
    sin_zonas();
    cortes(&obra()->pilar[a].planta[0].tramos, 2);
    cortes(&obra()->pilar[b].planta[0].tramos, 2);
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    grupo(1);
    viga_desde(a, 0, 0, 0.50);
    viga_bajada(a, 0, 0, 0.40, -1.5);
    viga_desde(b, 10, 0, 0.50);
    hipotesis();
    // the model first: the job's zones are still unset
    std::string e;
    modelo_t *m = mod_genera(obra(), grupos_.data(), &e);
    ASSERT_NE(m, nullptr) << e;
    ASSERT_GE(m->pilares.size(), 2u);
    EXPECT_EQ(m->pilares[0].pilar, a);
    EXPECT_NEAR(m->pilares[0].zext, 1.5, 1e-12);
    EXPECT_NEAR(m->pilares[1].zorg, 1.5, 1e-12);
    mod_libera(m);

    EXPECT_EQ(mod_asigna_zonas_apoyo(obra(), grupos_.data()), 3u);
    const tramos_pilar_t &ta = obra()->pilar[a].planta[0].tramos, &tb = obra()->pilar[b].planta[0].tramos;
    EXPECT_DOUBLE_EQ(ta.tramo[0].cota_inferior, -1.90);
    EXPECT_DOUBLE_EQ(ta.tramo[0].cota_superior, -1.50);
    EXPECT_DOUBLE_EQ(ta.tramo[1].cota_inferior, -0.50);
    EXPECT_DOUBLE_EQ(ta.tramo[1].cota_superior, 0.0);
    EXPECT_EQ(tb.tramo[0].cota_inferior, SIN);
    EXPECT_DOUBLE_EQ(tb.tramo[1].cota_inferior, -0.50);
    const pilar_t *p = &obra()->pilar[a];
    double Lx, Ly, L;
    obtramo_longitudes_pandeo(obra(), p, 0, &Lx, &Ly, &L);
    EXPECT_NEAR(L, 1.10, 1e-9);
    obtramo_longitudes_pandeo(obra(), p, 1, &Lx, &Ly, &L);
    EXPECT_NEAR(L, 1.00, 1e-9);
}

// A column started on the first floor takes its base zone from that
// floor: on a 0.60 beam, [-0.60, 0], and its first storey's buckling
// length runs from the floor (3 m) to the underside of the 0.30 slab above
// it (6 - 0.30).  With a span of its own there (tramos_gpi) between a
// 0.40 beam lowered 1 m and the 0.60 beam, the base is the lower band and
// that span the upper one.
TEST_F(Zonas, UnPilarQueNaceEnUnaPlantaTomaLaZonaDeSuBase)
{
    for (bool tramoPropio : {false, true}) {
        SCOPED_TRACE(tramoPropio);
        TearDown();
        SetUp();
        grupos({1, 1});
        const uint16_t a = columna(0, 0, 2);
        const uint16_t c = columna_en_grupos("P2", 1, 2, 10, 0);
        sin_zonas();
        if (tramoPropio) cortes(&obra()->pilar[c].tramos_gpi, 1);
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
        grupo(1);
        viga(VT_CANTOF, 0.30, {en_planta(a, 0, 0), en_planta(c, 10, 0)}, 0.60);
        if (tramoPropio) viga_bajada(c, 10, 0, 0.40, -1.0);
        grupo(2);
        losa(-1, -1, 12, 5);
        en_planta(a, 0, 0);
        en_planta(c, 10, 0);
        mod_asigna_zonas_apoyo(obra(), grupos_.data());
        const pilar_t *p = &obra()->pilar[c];
        if (!tramoPropio) {
            EXPECT_DOUBLE_EQ(p->cota_inf_apoyo_gpi, -0.60);
            EXPECT_DOUBLE_EQ(p->cota_sup_apoyo_gpi, 0.0);
            double Lx, Ly, L;
            obtramo_longitudes_pandeo(obra(), p, 0, &Lx, &Ly, &L);
            EXPECT_NEAR(L, 3.0 - 0.30, 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(p->cota_inf_apoyo_gpi, -1.40);
            EXPECT_DOUBLE_EQ(p->cota_sup_apoyo_gpi, -1.0);
            EXPECT_DOUBLE_EQ(p->tramos_gpi.tramo[0].cota_inferior, -0.60);
            EXPECT_DOUBLE_EQ(p->tramos_gpi.tramo[0].cota_superior, 0.0);
        }
    }
}

}   // namespace
