// Tests of the pieces of a column floor by floor: the floors the rows show,
// the smallest typed side, a typed width's rounding by concrete code, the
// sizes a piece gets when it changes kind, and the floors below and above
// brought in line after one floor changed.
#include "prueba_miembro.h"
#include "hedpilar.h"

#include <vector>

#include "opccalc.h"
#include "tipos_prueba.h"

namespace {

class Piezas : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        o.datosRes.numSeries = 1;
        o.datosRes.serie = (serie_diametros_t *)mem_calloc(1, sizeof(serie_diametros_t));
        o.datosRes.serie->numDiams = 3;
        o.datosRes.serie->diam = (diametro_t *)mem_calloc(3, sizeof(diametro_t));
        const double mm[3] = {8, 12, 16};
        for (int i = 0; i < 3; i++) o.datosRes.serie->diam[i].diametro_mm = mm[i];
        o.datosRes.opcPil = (opcPil_t *)mem_calloc(1, sizeof(opcPil_t));
        o.datosRes.opcPil->recubrimiento_geometrico_estribos = 3.0;
    }
    void TearDown() override
    {
        if (t_ != NULL) {
            mem_free(t_->diamPil.diam);
            mem_free(t_->diamPil.indDiamEstr);
            mem_free(t_);
        }
        mem_free(o.datosRes.serie->diam);
        mem_free(o.datosRes.serie);
        mem_free(o.datosRes.opcPil);
        o.datosRes = datosRes_t{};
        ObraTipos::TearDown();
    }
    // The column table: bars `barras`, ties `estribos` (indices of the series).
    void tabla(std::vector<uint16_t> barras, std::vector<uint16_t> estribos)
    {
        t_ = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
        t_->clase = TABLA_PILARES;
        t_->diamPil.numDiams = (uint16_t)barras.size();
        t_->diamPil.diam = barras.empty() ? NULL : (tab_diam_pil_t *)mem_calloc(barras.size(), sizeof(tab_diam_pil_t));
        for (size_t i = 0; i < barras.size(); i++) t_->diamPil.diam[i].indDiam = barras[i];
        t_->diamPil.numDiamsEstr = (uint16_t)estribos.size();
        t_->diamPil.indDiamEstr =
            estribos.empty() ? NULL : (uint16_t *)mem_calloc(estribos.size(), sizeof(uint16_t));
        for (size_t i = 0; i < estribos.size(); i++) t_->diamPil.indDiamEstr[i] = estribos[i];
        o.datosRes.tablaPil = t_;
    }
    void pieza(uint16_t p, uint16_t k, descpiez_t *nueva)
    {
        descpiez_libera(o.pilar[p].planta[k].pieza, NULL);
        o.pilar[p].planta[k].pieza = nueva;
    }
    // The dimensions of every story: widths, or the diameter twice.
    std::vector<std::pair<double, double>> medidas(uint16_t p)
    {
        std::vector<std::pair<double, double>> r;
        for (uint16_t k = 0; k < o.pilar[p].numPlantas; k++) {
            const descpiez_t *d = o.pilar[p].planta[k].pieza;
            if (descpiez_tipo(d) == DESCPIEZ_HORMIGON_CIRCULAR)
                r.push_back({descpiez_hdiam(d), descpiez_hdiam(d)});
            else
                r.push_back({descpiez_hdim_x(d), descpiez_hdim_y(d)});
        }
        return r;
    }
    tabla_armado_t *t_ = NULL;
};

void expect_medidas(const std::vector<std::pair<double, double>> &r, const std::vector<std::pair<double, double>> &e)
{
    ASSERT_EQ(r.size(), e.size());
    for (size_t i = 0; i < r.size(); i++) {
        EXPECT_NEAR(r[i].first, e[i].first, 1e-9) << "story " << i;
        EXPECT_NEAR(r[i].second, e[i].second, 1e-9) << "story " << i;
    }
}

TEST_F(Piezas, FilasVisibles)
{
    uint16_t primera, tras;
    // 12 floors in the 30 rows of the edit dialog: all, the top one in row 0.
    hedpilar_filas_visibles(12, 0, 30, 0, &primera, &tras);
    EXPECT_EQ(primera, 1);
    EXPECT_EQ(tras, 13);
    EXPECT_EQ(hedpilar_fila_de_planta(tras, 12), 0);
    EXPECT_EQ(hedpilar_fila_de_planta(tras, 1), 11);
    // A column on floors 3 to 5 of 40: the scroll brings them into the rows.
    const uint16_t p = columna({1, 1, 1}, 2);
    const uint16_t s = hedpilar_scroll_centrado(&o.pilar[p], 40, 40, 30, 0);
    EXPECT_EQ(s, 10);
    hedpilar_filas_visibles(40, 0, 30, s, &primera, &tras);
    EXPECT_EQ(primera, 1);
    EXPECT_EQ(tras, 31);
    // The reinforcement dialog lists the column's own floors after an offset.
    hedpilar_filas_visibles(3, 2, 8, 0, &primera, &tras);
    EXPECT_EQ(primera, 3);
    EXPECT_EQ(tras, 6);
    EXPECT_EQ(hedpilar_fila_de_planta(tras, 5), 0);
    EXPECT_EQ(hedpilar_scroll_centrado(&o.pilar[p], 3, 40, 8, 0), 0);   // nothing to scroll
}

TEST_F(Piezas, LadoMinimo)
{
    EXPECT_DOUBLE_EQ(hedpilar_dimension_minima(&o, FALSO), 0.1);   // a duct
    EXPECT_DOUBLE_EQ(hedpilar_dimension_minima(&o, CIERTO), 0.06);  // no table: the cover alone
    tabla({0, 2}, {0});   // last bar 16 mm, last tie 8 mm: 2 x 5.4 cm up to whole cm
    EXPECT_DOUBLE_EQ(hedpilar_dimension_minima(&o, CIERTO), 0.11);
    mem_free(t_->diamPil.diam);
    mem_free(t_->diamPil.indDiamEstr);
    mem_free(t_);
    tabla({}, {});   // empty lists count as no diameter
    EXPECT_DOUBLE_EQ(hedpilar_dimension_minima(&o, CIERTO), 0.06);
}

TEST_F(Piezas, AnchoTecleadoSegunLaNorma)
{
    for (int32_t norma : {1, 3, 4}) {
        o.normaHorm = norma;
        EXPECT_NEAR(hedpilar_redondea_dimension(&o, 0.33), 0.35, 1e-12) << norma;
        EXPECT_NEAR(hedpilar_redondea_dimension(&o, 0.32), 0.30, 1e-12) << norma;
    }
    for (int32_t norma : {2, 5, 6, 7}) {
        o.normaHorm = norma;
        EXPECT_DOUBLE_EQ(hedpilar_redondea_dimension(&o, 0.33), 0.33) << norma;
    }
}

TEST_F(Piezas, CambioDeTipoDePieza)
{
    // A 0.30 square turns into a 0.35 circle; over a story of 0.32 x 0.33, 0.30.
    const uint16_t p = columna({1, 1});
    EXPECT_NEAR(hedpilar_diametro_equivalente(&o, &o.pilar[p], 0), 0.35, 1e-9);
    pieza(p, 0, descpiez_crea_hormigon_rectangular(0.32, 0.33));
    EXPECT_NEAR(hedpilar_diametro_equivalente(&o, &o.pilar[p], 1), 0.30, 1e-9);
    pieza(p, 0, descpiez_crea_hormigon_rectangular(0.34, 0.36));   // not under it both ways
    EXPECT_NEAR(hedpilar_diametro_equivalente(&o, &o.pilar[p], 1), 0.35, 1e-9);

    // A 0.40 circle turns into a 0.35 square; under a story of 0.35 to 0.40, 0.40.
    pieza(p, 0, descpiez_crea_hormigon_circular(0.40));
    pieza(p, 1, descpiez_crea_hormigon_rectangular(0.30, 0.30));
    EXPECT_NEAR(hedpilar_lado_equivalente(&o, &o.pilar[p], 0), 0.35, 1e-9);
    pieza(p, 1, descpiez_crea_hormigon_rectangular(0.38, 0.40));
    EXPECT_NEAR(hedpilar_lado_equivalente(&o, &o.pilar[p], 0), 0.40, 1e-9);
    pieza(p, 1, descpiez_crea_hormigon_rectangular(0.35, 0.35));
    EXPECT_NEAR(hedpilar_lado_equivalente(&o, &o.pilar[p], 0), 0.40, 1e-9);

    // The change itself: the piece and the story's records, of the new kind.
    const uint16_t q = columna({1, 1});
    miembro_metalico_t *ninguno = NULL;
    EXPECT_TRUE(hedpilar_cambia_tipo_pieza(&o, &o.pilar[q], 1, DESCPIEZ_HORMIGON_CIRCULAR, FALSO, &ninguno));
    EXPECT_EQ(descpiez_tipo(o.pilar[q].planta[1].pieza), DESCPIEZ_HORMIGON_CIRCULAR);
    EXPECT_NEAR(descpiez_hdiam(o.pilar[q].planta[1].pieza), 0.35, 1e-9);
    EXPECT_EQ(tramo(q, 1)->tipoPil, DESCPIEZ_HORMIGON_CIRCULAR);
    EXPECT_EQ(tramo(q, 1)->rc.barras.numBarras, 0);
    EXPECT_EQ(tramo(q, 0)->rr.esq.numBarras, 4);   // the other story keeps its bars
    EXPECT_FALSE(hedpilar_cambia_tipo_pieza(&o, &o.pilar[q], 1, DESCPIEZ_HORMIGON_CIRCULAR, FALSO, &ninguno));
    EXPECT_TRUE(hedpilar_cambia_tipo_pieza(&o, &o.pilar[q], 1, DESCPIEZ_HORMIGON_RECTANGULAR, FALSO, &ninguno));
    expect_medidas(medidas(q), {{0.30, 0.30}, {0.30, 0.30}});
    // Steel without a member to copy changes nothing.
    EXPECT_FALSE(hedpilar_cambia_tipo_pieza(&o, &o.pilar[q], 0, DESCPIEZ_METALICA, FALSO, &ninguno));
    EXPECT_EQ(tramo(q, 0)->rr.esq.numBarras, 4);
}

// The default member: a new one each time (the piece takes it over); these
// tests only ask the piece its kind.
miembro_metalico_t *miembro_defecto(obra_t *) { return prueba_miembro_crea(10); }

TEST_F(Piezas, UnaPlantaPasaAMetalicaYVuelveConLasMedidasDeSuVecina)
{
    const uint16_t p = columna({1, 1, 1});
    pieza(p, 0, descpiez_crea_hormigon_rectangular(0.45, 0.35));
    miembro_metalico_t *ninguno = NULL;
    hedpilar_servicios_t s{};
    s.miembro_defecto = miembro_defecto;
    hedpilar_registra_servicios(&s);
    EXPECT_TRUE(hedpilar_cambia_tipo_pieza(&o, &o.pilar[p], 1, DESCPIEZ_METALICA, CIERTO, &ninguno));
    EXPECT_EQ(descpiez_tipo(o.pilar[p].planta[1].pieza), DESCPIEZ_METALICA);
    EXPECT_TRUE(descpiez_traspuesta(o.pilar[p].planta[1].pieza));
    EXPECT_EQ(tramo(p, 1)->tipoPil, DESCPIEZ_METALICA);
    EXPECT_EQ(o.pilar[p].dat_placa_anclaje, nullptr);   // not the first floor: no plate
    // A steel piece beside any other never asks for an adjustment.
    uint16_t n;
    EXPECT_EQ(hedpilar_ajusta_piezas_contiguas(&o, &o.pilar[p], 1, &n), nullptr);
    // Back to a rectangle: the story below gives its widths.
    EXPECT_TRUE(hedpilar_cambia_tipo_pieza(&o, &o.pilar[p], 1, DESCPIEZ_HORMIGON_RECTANGULAR, FALSO, &ninguno));
    expect_medidas(medidas(p), {{0.45, 0.35}, {0.45, 0.35}, {0.30, 0.30}});
    hedpilar_registra_servicios(NULL);
}

TEST_F(Piezas, EnsancharUnaPlantaAjustaLasDeAbajoYLasDeArriba)
{
    const uint16_t p = columna({1, 1, 1, 1, 1});
    pieza(p, 0, descpiez_crea_hormigon_rectangular(0.45, 0.30));   // larger already: kept
    pieza(p, 3, descpiez_crea_hormigon_rectangular(0.50, 0.25));   // wider than floor 3 above it: reduced
    pieza(p, 2, descpiez_crea_hormigon_rectangular(0.40, 0.30));   // floor 3 widened
    uint16_t n;
    uint16_t *m = hedpilar_ajusta_piezas_contiguas(&o, &o.pilar[p], 2, &n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(m[0], 2);
    EXPECT_EQ(m[1], 4);
    mem_free(m);
    expect_medidas(medidas(p), {{0.45, 0.30}, {0.40, 0.30}, {0.40, 0.30}, {0.40, 0.25}, {0.30, 0.30}});
    // Consistent now: nothing more to change.
    EXPECT_EQ(hedpilar_ajusta_piezas_contiguas(&o, &o.pilar[p], 2, &n), nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(Piezas, PiezasDeOtroTipoSeComparanPorArea)
{
    const uint16_t p = columna({1, 1, 1});
    // A circle of 0.40 (0.126 m2) carries a 0.35 square (0.1225 m2): kept.
    pieza(p, 0, descpiez_crea_hormigon_circular(0.40));
    pieza(p, 1, descpiez_crea_hormigon_rectangular(0.35, 0.35));
    pieza(p, 2, descpiez_crea_hormigon_circular(0.45));   // larger than the square: shrinks
    uint16_t n;
    uint16_t *m = hedpilar_ajusta_piezas_contiguas(&o, &o.pilar[p], 1, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(m[0], 3);
    mem_free(m);
    // The circle of the square's area, 0.3949, rounded: 0.40.
    expect_medidas(medidas(p), {{0.40, 0.40}, {0.35, 0.35}, {0.40, 0.40}});
    // A circle too small below a rectangle grows to its area: 0.40 x 0.40 gives 0.45.
    pieza(p, 0, descpiez_crea_hormigon_circular(0.30));
    pieza(p, 1, descpiez_crea_hormigon_rectangular(0.40, 0.40));
    pieza(p, 2, descpiez_crea_hormigon_rectangular(0.30, 0.30));
    m = hedpilar_ajusta_piezas_contiguas(&o, &o.pilar[p], 1, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(m[0], 1);
    mem_free(m);
    expect_medidas(medidas(p), {{0.45, 0.45}, {0.40, 0.40}, {0.30, 0.30}});
}

TEST_F(Piezas, ItemsDeLasFilasYMovimientosDeTeclado)
{
    o.numPlantas = 12;   // the edit dialog lists the job's 12 floors
    const uint16_t p = columna({1, 1, 1}, 2);   // floors 3 to 5
    const pilar_t *pil = &o.pilar[p];
    const hedpilar_filas_t f = hedpilar_filas_edicion(&o);
    uint16_t primera, tras;
    hedpilar_filas_visibles(f.plantasListadas, f.desplazamiento, f.filasVisibles, 0, &primera, &tras);
    // Floor 12 in row 0, floor 5 in row 7.
    EXPECT_EQ(hedpilar_id_fila(&f, primera, tras, 12, -1), 16);
    EXPECT_EQ(hedpilar_id_fila(&f, primera, tras, 5, -1), 30);
    EXPECT_EQ(hedpilar_id_fila(&f, primera, tras, 5, DESCPIEZ_HORMIGON_RECTANGULAR), 97);
    EXPECT_EQ(hedpilar_id_fila(&f, primera, tras, 5, DESCPIEZ_HORMIGON_CIRCULAR), 187);
    EXPECT_EQ(hedpilar_id_fila(&f, primera, tras, 5, DESCPIEZ_METALICA), 277);
    EXPECT_EQ(hedpilar_id_fila(&f, primera, tras, 13, -1), -1);
    EXPECT_EQ(hedpilar_planta_de_item(&f, tras, pil, 99), 2);   // width y of floor 5: story 2
    EXPECT_EQ(hedpilar_planta_de_item(&f, tras, pil, 31), 2);   // its drawing
    EXPECT_EQ(hedpilar_planta_de_item(&f, tras, pil, 103), 0);  // floor 3
    EXPECT_EQ(hedpilar_planta_de_item(&f, tras, pil, 94), -1);  // floor 6: not the column's
    EXPECT_EQ(hedpilar_planta_de_item(&f, tras, pil, 8), -1);

    struct Caso {
        int16_t foco;
        hedpilar_tecla_t tecla;
        BOOL visible;
        int16_t destino;
        BOOL confirma;
    };
    const Caso casos[] = {
        {10, HEDPILAR_ABAJO, CIERTO, 97, CIERTO},    // entry: the top floor of the column
        {10, HEDPILAR_INTRO, CIERTO, 97, CIERTO},
        {10, HEDPILAR_ARRIBA, CIERTO, -1, FALSO},
        {99, HEDPILAR_ABAJO, CIERTO, 100, CIERTO},   // width y of floor 5: floor 4's width x
        {99, HEDPILAR_INTRO, CIERTO, 100, CIERTO},
        {97, HEDPILAR_ABAJO, CIERTO, -1, FALSO},     // width x: the key passes
        {100, HEDPILAR_ARRIBA, CIERTO, 99, CIERTO},  // up: floor 5's third item
        {99, HEDPILAR_ARRIBA, CIERTO, -1, FALSO},
        {97, HEDPILAR_ARRIBA, CIERTO, 8, CIERTO},    // above the column: the item past it
        {97, HEDPILAR_ARRIBA, FALSO, 10, CIERTO},    // ... or the entry item when hidden
        {105, HEDPILAR_ABAJO, CIERTO, 8, CIERTO},    // below floor 3
        {30, HEDPILAR_ABAJO, CIERTO, -1, FALSO},     // a label passes
        {5, HEDPILAR_ABAJO, CIERTO, -1, FALSO},
    };
    for (const Caso &c : casos) {
        BOOL confirma;
        EXPECT_EQ(hedpilar_destino_tecla(&f, primera, tras, pil, c.foco, c.tecla, c.visible, &confirma), c.destino)
            << c.foco << " " << c.tecla;
        EXPECT_EQ(confirma, c.confirma) << c.foco << " " << c.tecla;
    }
    // A circle at floor 4: moving down into it focuses its diameter.
    pieza(p, 1, descpiez_crea_hormigon_circular(0.35));
    BOOL confirma;
    EXPECT_EQ(hedpilar_destino_tecla(&f, primera, tras, pil, 99, HEDPILAR_ABAJO, CIERTO, &confirma), 190 + 2);
    EXPECT_EQ(hedpilar_destino_tecla(&f, primera, tras, pil, 192, HEDPILAR_ARRIBA, CIERTO, &confirma), 99);
    // The reinforcement dialog lists the column's own floors.
    const hedpilar_filas_t a = hedpilar_filas_armado(pil);
    hedpilar_filas_visibles(a.plantasListadas, a.desplazamiento, a.filasVisibles, 0, &primera, &tras);
    EXPECT_EQ(hedpilar_id_fila(&a, primera, tras, 5, DESCPIEZ_HORMIGON_RECTANGULAR), 25);
    EXPECT_EQ(hedpilar_planta_de_item(&a, tras, pil, 31), 0);   // row 2: floor 3
}

}   // namespace
