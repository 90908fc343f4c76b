// Tests of the equalization lines and of the floor reinforcement zones:
// lengths in millimetres, the old carrier joists, the panels along a
// segment, the zone's stored form, rectangle and selection.
#include "ligu.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <functional>
#include <string>

#include "prueba_planta.h"
#include "prueba_plnver.h"
#include "raf.h"
#include "velkio.h"
#include "vigueta.h"

namespace {

// Fixture that carries the stored form between FILE streams and strings, so a written record can
// be compared byte for byte and then read back.
class Ligu : public PruebaPlanta {
protected:
    // Runs the writer on a temporary file and returns what it wrote. The length comes from ftell,
    // so graba must leave the position at the end of its output. tmpfile opens in binary mode, so
    // no byte is translated.
    std::string bytes(const std::function<void(FILE *)> &graba)
    {
        FILE *f = tmpfile();
        graba(f);
        std::string b((size_t)ftell(f), '\0');
        rewind(f);
        EXPECT_EQ(fread(&b[0], 1, b.size(), f), b.size());
        fclose(f);
        return b;
    }
    // Returns a stream positioned at the first byte of b. The rewind is also what allows reading
    // after writing on the same stream. The caller closes it, which deletes the temporary file.
    FILE *de_bytes(const std::string &b)
    {
        FILE *f = tmpfile();
        fwrite(b.data(), 1, b.size(), f);
        rewind(f);
        return f;
    }
};

TEST_F(Ligu, LongitudesEnMilimetrosRedondeadasYSaturadas)
{
    const punto_t o{0, 0}, e{4, 0};
    linea_igualacion_t *l = ligu_crea(PAB_INFERIOR_TRANSVERSAL, &o, &e);
    // Metres in, millimetres stored, reports expected. Half a millimetre rounds up: 0.0005 m gives
    // 1. 65.535 m is the largest value that fits in 16 bits; 65.5355 m would round to 65536, so it
    // stays at 65535 with one report. A negative length becomes 0, also with one report.
    struct caso {
        double m;
        uint16_t mm;
        size_t avisos;
    } casos[] = {{0.0004, 0, 0}, {0.0005, 1, 0}, {65.535, 65535, 0}, {65.5355, 65535, 1}, {70.0, 65535, 1}, {-1.0, 0, 1}};
    for (const caso &c : casos) {
        auto cajas = prueba_informes([&] { ligu_asigna_long_org_m(c.m, l); });
        EXPECT_EQ(l->long_org, c.mm) << c.m;
        EXPECT_EQ(cajas.size(), c.avisos) << c.m;
    }
    ligu_asigna_long_ext_m(1.25, l);
    EXPECT_DOUBLE_EQ(ligu_long_ext_m(l), 1.25);
    EXPECT_EQ(ligu_posicion(l), PAB_INFERIOR_TRANSVERSAL);
    linea_igualacion_t *c = ligu_copia(l);
    EXPECT_EQ(c->long_ext, 1250);
    EXPECT_DOUBLE_EQ(ligu_extremo(c)->x, 4.0);
    ligu_libera(c);
    // The stored form: layer, two points, two lengths.
    plnver_bytes_t esperado;
    // The origin length is 0 because the last case of the loop, -1.0, left it there; adding a case
    // after it changes these bytes. 1250 is the 1.25 m set afterwards.
    esperado.u16(3), esperado.punto({0, 0}), esperado.punto({4, 0}), esperado.u16(0), esperado.u16(1250);
    const std::string b = bytes([&](FILE *f) { ligu_graba(f, l); });
    EXPECT_EQ(b, esperado.b);
    FILE *f = de_bytes(b);
    linea_igualacion_t *r = ligu_lee(f);
    fclose(f);
    EXPECT_EQ(r->posicion, 3);
    EXPECT_EQ(r->long_ext, 1250);
    EXPECT_DOUBLE_EQ(r->extremo.x, 4.0);
    ligu_libera(r);
    ligu_libera(l);
}

// The joists of codes '0', '1', '5' and '6' of two-way panels become lines;
// other joists, and those of other kinds of panels, stay.
TEST_F(Ligu, LineasDeLasViguetasPortadoras)
{
    planta();
    panyo_t *losa = panyo(PANYO_LOSA, {}), *unidir = panyo(PANYO_UNIDIR, {});
    auto vigueta = [](char id, double x, int16_t lo, int16_t le) {
        vigueta_t v{};
        v.org = punto_t{x, 0}, v.ext = punto_t{x, 3}, v.vt_id = id, v.longOrg = lo, v.longExt = le;
        return vt_crea(&v);
    };
    // Of these four joists only '1' at x = 1 and '6' at x = 3 qualify: '7' is not a carrier code,
    // and the last '1' lies in a one-way panel.
    l_insertar_cola(vigueta('1', 1, 100, 200), losa->viguetas);
    l_insertar_cola(vigueta('7', 2, 0, 0), losa->viguetas);
    l_insertar_cola(vigueta('6', 3, 5, 6), losa->viguetas);
    l_insertar_cola(vigueta('1', 4, 0, 0), unidir->viguetas);
    array_t *a = arr_CrearPunteros();
    EXPECT_EQ(ligu_de_viguetas(pl_->panyos, a), a);
    ASSERT_EQ(arr_GetNumElementos(a), 2u);
    const linea_igualacion_t *l0 = (const linea_igualacion_t *)arr_GetPuntero(a, 0);
    const linea_igualacion_t *l1 = (const linea_igualacion_t *)arr_GetPuntero(a, 1);
    // Lines come out in joist order. Code '1' gives an upper transversal line and '6' a lower one,
    // and the joist's two lengths pass over unchanged.
    EXPECT_EQ(l0->posicion, PAB_SUPERIOR_TRANSVERSAL);
    EXPECT_EQ(l0->long_org, 100);
    EXPECT_EQ(l0->long_ext, 200);
    EXPECT_DOUBLE_EQ(l0->extremo.y, 3.0);
    EXPECT_EQ(l1->posicion, PAB_INFERIOR_TRANSVERSAL);
    // Converted joists leave the panel's list, so just '7' remains there.
    ASSERT_EQ(l_longitud(losa->viguetas), 1u);
    EXPECT_EQ(((vigueta_t *)l_cabeza(losa->viguetas))->vt_id, '7');
    EXPECT_EQ(l_longitud(unidir->viguetas), 1u);
    arr_DestruirPunteros(a, ligu_libera);
}

// The panels a segment crosses, those at its ends first; the marks along a
// line; whether a two-way panel is crossed.
TEST_F(Ligu, PanyosCortadosPorUnSegmento)
{
    planta();
    // a, b and c touch in a row along x, with shared edges at x = 4 and x = 8; d lies apart, from
    // y = 10 up.
    panyo_t *a = panyo_cuadrado(PANYO_LOSA, 0, 0, 4, 4), *b = panyo_cuadrado(PANYO_UNIDIR, 4, 0, 8, 4),
            *c = panyo_cuadrado(PANYO_RETICULAR, 8, 0, 12, 4), *d = panyo_cuadrado(PANYO_UNIDIR, 0, 10, 4, 14);
    // p is inside a and q inside c, so p-q runs through b; r and s are both inside b.
    const punto_t p{2, 2}, q{10, 2}, r{6, 1}, s{7, 3};
    lista_t *l = raf_panyos_cortados(&p, &q, CIERTO, CIERTO, FALSO, pl_);
    ASSERT_EQ(l_longitud(l), 3u);
    // Positions count from 1. The end panels a and c come before b, although b lies between them.
    EXPECT_EQ(l_dato(l_nodo_posicion(1, l)), a);
    EXPECT_EQ(l_dato(l_nodo_posicion(2, l)), c);
    EXPECT_EQ(l_dato(l_nodo_posicion(3, l)), b);
    l_destruir(l);
    // Without the ends: only the panels whose outlines it cuts twice.
    l = raf_panyos_cortados(&p, &q, FALSO, FALSO, FALSO, pl_);
    // p-q leaves a once at x = 4 and enters c once at x = 8, while it cuts b at both, so b alone
    // remains.
    EXPECT_EQ(l_longitud(l), 1u);
    EXPECT_EQ(l_cabeza(l), b);
    l_destruir(l);
    EXPECT_FALSE(ligu_cruza_bidireccional(&r, &s, pl_));   // inside one one-way panel
    EXPECT_TRUE(ligu_cruza_bidireccional(&p, &r, pl_));
    linea_igualacion_t *li = ligu_crea(0, &p, &q);
    // Marks are cleared first, so those found below come from ligu_marca_panyos, and d staying at
    // 0 shows that a panel off the line is untouched.
    for (panyo_t *x : {a, b, c, d}) x->entrVta = 0;
    ligu_marca_panyos(li, pl_);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, a);
    EXPECT_EQ(calcular, 1);
    pa_lo_estado(&calcular, &armar, c);
    EXPECT_EQ(calcular, 1);
    EXPECT_EQ(d->entrVta, 0);
    ligu_libera(li);
}

// A zone record in its stored form, of both formats, copied and freed; its
// rectangle and selection distance.
TEST_F(Ligu, ZonaDeRefuerzo)
{
    // The count of live zones is compared with this starting value, not with zero, so zones left
    // by other tests do not matter.
    const uint16_t vivas = raf_numero();
    datos_ref_barras_t d{};
    d.sup_inf = ARM_INFERIOR, d.tipoAcero = 1, d.nRedondos = 2, d.indDiam = 3, d.separacion = 25, d.pata = 4;
    const punto_t o{0, 0}, e{4, 0}, lim{1, 1};
    ref_barras_t *rb = rb_crea(&d, &o, &e, &lim);
    rb->nBarras = 2;
    // nBarras and the array are set by hand and must agree. Once raf_crea takes rb, the test frees
    // it only through raf_libera.
    rb->barras = (barra_ref_t *)mem_calloc(2, sizeof(barra_ref_t));
    rb->barras[0] = barra_ref_t{{0.1, 0}, {3.9, 0}, {4, 4}};
    rb->barras[1] = barra_ref_t{{0.1, 0.25}, {3.9, 0.25}, {0, 4}};
    arr_AnyadirUShort(rb->mallas, 7);
    refuerzo_arm_forjado_t *raf = raf_crea(REF_ARM_BARRAS, rb);
    EXPECT_EQ(raf_numero(), vivas + 1);
    plnver_zona_t z;
    z.supInf = 1, z.acero = 1, z.redondos = 2, z.diametro = 3, z.pata = 4, z.separacion = 25;
    z.org = {0, 0}, z.ext = {4, 0}, z.limite = {1, 1};
    z.barras = {{{0.1, 0}, {3.9, 0}, 4, 4}, {{0.1, 0.25}, {3.9, 0.25}, 0, 4}};
    z.mallas = {7};
    // Both formats hold the bars, but only format 1 holds the mesh list: a zone read back from
    // format 0 has no meshes.
    for (int formato : {0, 1}) {
        const std::string b = bytes([&](FILE *f) { raf_graba(raf, f, (int16_t)formato); });
        EXPECT_EQ(b, plnver_zona(z, formato)) << formato;
        FILE *f = de_bytes(b);
        refuerzo_arm_forjado_t *r = raf_lee(f, (int16_t)formato);
        fclose(f);
        ASSERT_NE(r, nullptr);
        const ref_barras_t *rr = (const ref_barras_t *)r->refuerzo;
        EXPECT_EQ(rr->datos.separacion, 25);
        ASSERT_EQ(rr->nBarras, 2);
        EXPECT_EQ(rr->barras[1].patas[1], 4);
        EXPECT_EQ(arr_GetNumElementos(rr->mallas), formato == 1 ? 1u : 0u);
        raf_libera(r);
    }
    // A copy is deep.
    refuerzo_arm_forjado_t *c = raf_copia(raf);
    ((ref_barras_t *)c->refuerzo)->barras[0].patas[0] = 9;
    EXPECT_EQ(rb->barras[0].patas[0], 4);
    EXPECT_EQ(arr_GetUShort(((ref_barras_t *)c->refuerzo)->mallas, 0), 7);
    raf_libera(c);
    // The rectangle and the selection.
    punto_t p1, p2, p3, p4;
    // The base runs from (0, 0) to (4, 0) and the limit point (1, 1) sets the depth to 1. The far
    // corners stand over the base's ends, so the limit's own x does not show in them.
    raf_contorno(raf, &p1, &p2, &p3, &p4);
    EXPECT_DOUBLE_EQ(p3.y, 1.0);
    EXPECT_DOUBLE_EQ(p3.x, 0.0);
    EXPECT_DOUBLE_EQ(p4.x, 4.0);
    // At x = 2 the distance counts from y = 0.5: a point at 0.7 is 0.2 away, giving 0.04 squared.
    // x = 5 is past the zone's end at 4, and DBL_MAX means not selectable.
    const punto_t dentro{2, 0.5}, cerca{2, 0.7}, fuera{5, 0.5};
    EXPECT_DOUBLE_EQ(raf_distancia2(&dentro, raf), 0.0);
    EXPECT_NEAR(raf_distancia2(&cerca, raf), 0.04, 1e-12);
    EXPECT_EQ(raf_distancia2(&fuera, raf), DBL_MAX);
    rb->nBarras = 1;   // one bar: the distance to it, within 0.1 m
    // 0.05 m from the bar at y = 0 gives 0.0025; the earlier point, 0.5 m away, exceeds the limit
    // and is no longer selected.
    const punto_t junto{2, 0.05};
    EXPECT_NEAR(raf_distancia2(&junto, raf), 0.0025, 1e-12);
    EXPECT_EQ(raf_distancia2(&dentro, raf), DBL_MAX);
    // Restores the count to match the two allocated bars before the zone is freed.
    rb->nBarras = 2;
    raf_libera(raf);
    // Back at the starting count, so the copy and the zones read from both formats were released
    // too.
    EXPECT_EQ(raf_numero(), vivas);
}

// Panels whose mesh is among a zone's get their calculate mark.
TEST_F(Ligu, MarcaLasMallasDeLaZona)
{
    planta();
    panyo_t *a = panyo_cuadrado(PANYO_LOSA, 0, 0, 4, 4), *b = panyo_cuadrado(PANYO_LOSA, 4, 0, 8, 4);
    a->entrVta = b->entrVta = 0;
    pa_asigna_lo_malla(3, a);
    pa_asigna_lo_malla(4, b);
    refuerzo_arm_forjado_t *raf = prueba_refuerzo();
    // Of the meshes added here, 4 is that of b, while 0 belongs to neither panel; a has mesh 3 and
    // must stay unmarked.
    arr_AnyadirUShort(((ref_barras_t *)raf->refuerzo)->mallas, 0);
    arr_AnyadirUShort(((ref_barras_t *)raf->refuerzo)->mallas, 4);
    raf_marca_mallas(raf, pl_);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, a);
    EXPECT_EQ(calcular, 0);
    pa_lo_estado(&calcular, &armar, b);
    EXPECT_EQ(calcular, 1);
    raf_libera(raf);
}

}   // namespace
