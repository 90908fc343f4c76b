// Tests of the floor alignments: abscissas, bar order, the stored form of
// every version, placing bars from two picked abscissas, lengths as seen on
// the drawing, the searches of the reinforcement mode and the joist
// alignments.
#include "aliforj.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "escalas.h"
#include "fila.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "redondo.h"

namespace {

struct Bytes {
    std::string b;
    template <typename T> Bytes &v(T x)
    {
        char c[sizeof(T)];
        memcpy(c, &x, sizeof(T));
        b.append(c, sizeof(T));
        return *this;
    }
    Bytes &p(double x, double y) { return v(x).v(y); }
};

FILE *fichero_de(const std::string &s)
{
    FILE *f = tmpfile();
    fwrite(s.data(), 1, s.size(), f);
    rewind(f);
    return f;
}

std::string contenido(FILE *f)
{
    const long n = ftell(f);
    std::string s((size_t)n, '\0');
    rewind(f);
    EXPECT_EQ(fread(s.data(), 1, (size_t)n, f), (size_t)n);
    return s;
}

std::string graba(ali_forj_t *a, BOOL con_version = CIERTO)
{
    FILE *f = tmpfile();
    EXPECT_TRUE(aliforj_binario(a, f, CIERTO, con_version));
    std::string s = contenido(f);
    fclose(f);
    return s;
}

class AliForj : public PruebaPlanta {
protected:
    void TearDown() override
    {
        for (ali_forj_t *a : alis_) {
            aliforj_libera(a);
            delete a;
        }
        PruebaPlanta::TearDown();
    }
    ali_forj_t *vacia()
    {
        ali_forj_t *a = new ali_forj_t;
        aliforj_inicia(a);
        alis_.push_back(a);
        return a;
    }
    // A joist alignment along y = 0 from x0: zones of 0.30 m around the
    // node axes, elements of 4.00 m, panels 4 and -7; the slab edges at
    // the ends when given, else far outside.
    ali_forj_t *alineacion(double x0 = 0.0, bool borde_org = false, bool borde_ext = false, uint16_t n = 2)
    {
        ali_forj_t *a = vacia();
        const double largo = n * 4.0 + (n + 1) * 0.3;
        const punto_t o{x0, 0}, e{x0 + largo, 0}, bo{borde_org ? x0 : x0 - 50, 0}, be{borde_ext ? x0 + largo : x0 + 50, 0};
        aliforj_asigna(VIGUETA_PANYO, &o, &e, &bo, &be, 0.5, 0.75, a);
        aliforj_crea_elementos(n, a);
        a->indice_primer_nudo = 100;
        for (uint16_t i = 0; i < n; i++) {
            a->indices_elementos_calculo[i] = 10 + i;
            a->sentido_correcto[i] = i % 2 == 0 ? CIERTO : FALSO;
            a->indices_elementos_calculo_globales[i] = 1000 + i;
            a->longitud_elementos_m[i] = 4.0;
            a->indices_panyos[i] = i == 0 ? 4 : -7;
        }
        for (uint16_t i = 0; i <= n; i++) {
            a->longitud_entrebarras_m[i] = 0.3;
            a->eje_entrebarras_m[i] = x0 + 0.15 + i * 4.3;
        }
        return a;
    }
    std::vector<ali_forj_t *> alis_;
};

barra_arm_t *barra(double xo, double xe, uint8_t capa = 0, uint16_t nd = 0, uint16_t nh = 0)
{
    return bararmfo_crea(2, 1, 0, 0, 0, 0, 0, capa, nd, nh, xo, xe, 1, 0, FALSO, FALSO, FALSO);
}

std::vector<double> origenes(const ali_forj_t *a)
{
    std::vector<double> v;
    for (uint32_t i = 0; a->armado_negativos != NULL && i < arr_GetNumElementos(a->armado_negativos); i++)
        v.push_back(((barra_arm_t *)arr_GetPuntero(a->armado_negativos, i))->x_origen);
    return v;
}

std::vector<barra_arm_t *> de_lista(lista_t *l)
{
    std::vector<barra_arm_t *> v;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        v.push_back((barra_arm_t *)l_dato(n));
    if (l != NULL) l_destruir(l);
    return v;
}

/* ---------------------------------------------------------------- geometry and order */

TEST_F(AliForj, VaciaAbscisasYSentido)
{
    ali_forj_t *a = vacia();
    EXPECT_EQ(a->origen.x, DBL_MAX);
    EXPECT_EQ(a->borde_extremo.y, DBL_MAX);
    EXPECT_EQ(a->armado_negativos, nullptr);
    // An inclined alignment from x = 10: its origin's abscissa is 10, a point
    // 2 m along it 12.
    const punto_t o{10, 0}, e{13, 4}, bo{9.4, -0.8}, be{13.6, 4.8};
    aliforj_asigna(VIGUETA_PANYO, &o, &e, &bo, &be, 0.5, 0.5, a);
    double xbo, xbe, xo, xe;
    aliforj_abscisas(a, &xbo, &xbe, &xo, &xe);
    EXPECT_DOUBLE_EQ(xo, 10.0);
    EXPECT_DOUBLE_EQ(xe, 15.0);
    EXPECT_DOUBLE_EQ(xbo, 9.0);
    EXPECT_DOUBLE_EQ(xbe, 16.0);
    const punto_t dos{11.2, 1.6};
    EXPECT_DOUBLE_EQ(aliforj_abscisa_punto(&dos, a), 12.0);
    // A direction that reads right to left is refused.
    ali_forj_t *r = vacia();
    const punto_t izq{-5, 0}, cero{0, 0};
    auto cajas = prueba_informes([&] { aliforj_asigna(VIGUETA_PANYO, &cero, &izq, &cero, &izq, 0, 0, r); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("vplan_orientacion_correcta_para_texto(cose, seno, &cose, &seno)"));
}

TEST_F(AliForj, BarrasOrdenadasTrasYBorradas)
{
    ali_forj_t *a = alineacion();
    barra_arm_t *b3 = barra(3, 4), *b1 = barra(1, 2), *b2 = barra(2, 3), *b1b = barra(1, 5);
    for (barra_arm_t *b : {b3, b1, b2, b1b}) aliforj_inserta_barra_ordenada(b, a);
    ASSERT_EQ(origenes(a), (std::vector<double>{1, 1, 2, 3}));
    EXPECT_EQ(arr_GetPuntero(a->armado_negativos, 0), b1);   // equal values keep insertion order
    EXPECT_EQ(arr_GetPuntero(a->armado_negativos, 1), b1b);
    barra_arm_t *tras = barra(7, 8);
    aliforj_inserta_barra_tras(tras, b1, a);
    EXPECT_EQ(arr_GetPuntero(a->armado_negativos, 1), tras);
    barra_arm_t *ultima = barra(0, 1);
    aliforj_inserta_barra_tras(ultima, b3, a);
    EXPECT_EQ(arr_GetPuntero(a->armado_negativos, 5), ultima);
    aliforj_borra_barra(tras, a);
    aliforj_borra_barra(b3, a);
    EXPECT_EQ(origenes(a), (std::vector<double>{1, 1, 2, 0}));
    // A bar the alignment does not hold is reported and nothing changes.
    barra_arm_t *ajena = barra(0, 1);
    auto cajas = prueba_informes([&] { aliforj_borra_barra(ajena, a); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(arr_GetNumElementos(a->armado_negativos), 4u);
    bararmfo_libera(ajena);
}

/* ---------------------------------------------------------------- stored form */

// The bytes of alineacion() with its bars in the stored form of version v.
std::string esperado(int v, const std::vector<barra_arm_t *> &barras, bool con_barras)
{
    Bytes e;
    if (v > 0) e.v<uint16_t>((uint16_t)v);
    e.v<uint16_t>(VIGUETA_PANYO).p(0, 0).p(8.9, 0).p(-50, 0).p(50, 0);
    e.v(0.5).v(0.75).v(1.0).v(0.0);
    e.v<uint16_t>(2).v<uint32_t>(100);
    for (int i = 0; i < 2; i++) {
        e.v<uint32_t>(10 + i).v<uint8_t>(i == 0 ? 1 : 0).v<uint32_t>(1000 + i).v(4.0);
        if (v >= 4) e.v<int16_t>(i == 0 ? 4 : -7);
    }
    for (int i = 0; i <= 2; i++) e.v(0.3).v(0.15 + i * 4.3);
    if (v >= 3) {
        e.v<uint8_t>(con_barras ? 1 : 0);
        if (con_barras) {
            e.v<uint32_t>((uint32_t)barras.size());
            for (barra_arm_t *b : barras) {
                FILE *f = tmpfile();
                bararmfo_graba(f, b);
                e.b += contenido(f);
                fclose(f);
            }
        }
    }
    return e.b;
}

TEST_F(AliForj, FormaGuardadaConElementosYBarras)
{
    ali_forj_t *a = alineacion();
    barra_arm_t *b = bararmfo_crea(3, 2, 30, 20, 0, 15, 1, 0, 0, 2, -0.15, 8.9, 0, 4, FALSO, FALSO, CIERTO);
    aliforj_inserta_barra_ordenada(b, a);
    const std::string s = graba(a);
    EXPECT_EQ(s, esperado(4, {b}, true));
    // Read back into an empty record: the same record, the same bytes.
    ali_forj_t *r = vacia();
    FILE *f = fichero_de(s);
    EXPECT_TRUE(aliforj_binario(r, f, FALSO, CIERTO));
    EXPECT_EQ(ftell(f), (long)s.size());
    fclose(f);
    EXPECT_EQ(r->indices_panyos[1], -7);
    ASSERT_EQ(arr_GetNumElementos(r->armado_negativos), 1u);
    EXPECT_EQ(graba(r), s);
    // Without bars: FALSE stands for them.
    ali_forj_t *sin = vacia();
    aliforj_copia(sin, a);
    arr_DestruirPunteros(sin->armado_negativos, [](void *x) { bararmfo_libera((barra_arm_t *)x); });
    sin->armado_negativos = NULL;
    EXPECT_EQ(graba(sin), esperado(4, {}, false));
}

TEST_F(AliForj, VersionesAntiguas)
{
    barra_arm_t *b = barra(0.5, 4.0, 0, 0, 1);
    struct {
        int version;
        bool con_version;
        bool con_barras;
    } casos[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, false}, {3, true, true}};
    for (auto &c : casos) {
        const std::string s = esperado(c.version, {b}, c.con_barras);
        ali_forj_t *r = vacia();
        FILE *f = fichero_de(s);
        EXPECT_TRUE(aliforj_binario(r, f, FALSO, c.con_version ? CIERTO : FALSO)) << c.version;
        EXPECT_EQ(ftell(f), (long)s.size()) << c.version;
        fclose(f);
        ASSERT_EQ(r->num_elementos, 2) << c.version;
        EXPECT_EQ(r->indices_panyos[0], 0) << c.version;   // no panels before version 4
        EXPECT_EQ(r->eje_entrebarras_m[2], 8.75);
        if (c.con_barras)
            EXPECT_EQ(origenes(r), std::vector<double>{0.5});
        else
            EXPECT_EQ(r->armado_negativos, nullptr) << c.version;
        // Written again it is of the current version.
        Bytes e;
        e.v<uint16_t>(4);
        std::string actual = esperado(4, {b}, c.con_barras);
        actual.replace(0, 2, e.b);
        for (size_t k : {2 + 2 + 64 + 32 + 2 + 4 + 17, 2 + 2 + 64 + 32 + 2 + 4 + 17 + 2 + 17})
            actual[k] = actual[k + 1] = 0;   // the panels the old record did not carry
        EXPECT_EQ(graba(r), actual) << c.version;
    }
    bararmfo_libera(b);
}

TEST_F(AliForj, LecturasRechazadas)
{
    ali_forj_t *a = alineacion();
    aliforj_inserta_barra_ordenada(barra(0.5, 4.0), a);
    const std::string s = graba(a);
    // A newer version, a record cut anywhere, counts beyond the file: FALSO
    // and the record stays empty.
    std::vector<std::string> malos;
    std::string nueva = s;
    nueva[0] = 5;
    malos.push_back(nueva);
    for (size_t corte : {(size_t)1, (size_t)40, (size_t)106, (size_t)120, s.size() - 50, s.size() - 1})
        malos.push_back(s.substr(0, corte));
    std::string muchas = s;
    const size_t pos_cuenta = s.size() - 43 - 4;
    muchas[pos_cuenta + 3] = 0x10;   // a bar count of 2^28 + 1
    malos.push_back(muchas);
    std::string elementos = s;
    elementos[2 + 2 + 64 + 32] = (char)0xff;   // 255 elements
    malos.push_back(elementos);
    for (const std::string &m : malos) {
        ali_forj_t *r = vacia();
        FILE *f = fichero_de(m);
        EXPECT_FALSE(aliforj_binario(r, f, FALSO, CIERTO)) << m.size();
        fclose(f);
        EXPECT_EQ(r->num_elementos, 0);
        EXPECT_EQ(r->armado_negativos, nullptr);
        EXPECT_EQ(r->indices_panyos, nullptr);
    }
    // Reading into a record that already has elements is refused after its
    // report; the record keeps what it had.
    FILE *f = fichero_de(s);
    BOOL leido = CIERTO;
    auto cajas = prueba_informes([&] { leido = aliforj_binario(a, f, FALSO, CIERTO); });
    fclose(f);
    EXPECT_FALSE(leido);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(a->num_elementos, 2);
    EXPECT_EQ(arr_GetNumElementos(a->armado_negativos), 1u);
}

TEST_F(AliForj, CopiaIndependiente)
{
    ali_forj_t *a = alineacion(2.0);
    aliforj_inserta_barra_ordenada(barra(2.5, 6.0), a);
    ali_forj_t *c = vacia();
    aliforj_copia(c, a);
    EXPECT_EQ(graba(c), graba(a));
    EXPECT_NE(arr_GetPuntero(c->armado_negativos, 0), arr_GetPuntero(a->armado_negativos, 0));
    EXPECT_NE(c->eje_entrebarras_m, a->eje_entrebarras_m);
    // An origin without bars gives a copy without a bar array.
    ali_forj_t *g = vacia(), *gc = vacia();
    const punto_t o{0, 0}, e{3, 0};
    aliforj_asigna(BARRA_ALV_PANYO, &o, &e, &o, &e, 1, 2, g);
    aliforj_copia(gc, g);
    EXPECT_EQ(gc->armado_negativos, nullptr);
    EXPECT_EQ(gc->tipo_elementos, BARRA_ALV_PANYO);
    EXPECT_EQ(gc->valor2_m, 2.0);
}

/* ---------------------------------------------------------------- placing bars */

TEST_F(AliForj, CreaBarraDesdeDosAbscisas)
{
    // Node axes at 0.15, 4.45 and 8.75; the alignment ends at 8.90.
    struct Caso {
        const char *que;
        bool borde_org, borde_ext;
        double x0, x1;
        uint16_t desde, hasta, li, ld, pi, pd;
        double xo, xe;
    } casos[] = {
        {"across the first axis", false, false, -0.15, 0.35, 0, 0, 30, 20, 0, 0, -0.15, 0.35},
        {"before the first axis", false, false, -0.50, -0.20, 0, 0, 65, 0, 0, 0, -0.50, 0.15},
        {"element 0 near node 0", false, false, 0.50, 1.00, 0, 0, 0, 85, 0, 0, 0.15, 1.00},
        {"element 0 near node 1", false, false, 3.50, 4.00, 1, 1, 95, 0, 0, 0, 3.50, 4.45},
        {"across node 1", false, false, 3.00, 6.00, 1, 1, 145, 155, 0, 0, 3.00, 6.00},
        {"across nodes 1 and 2", false, false, 3.00, 8.80, 1, 2, 145, 5, 0, 0, 3.00, 8.80},
        {"from the origin edge", true, false, -0.10, 1.00, 0, 0, 0, 100, 15, 0, 0.00, 1.00},
        {"to the end edge", false, true, 8.00, 9.50, 2, 2, 90, 0, 0, 15, 8.00, 8.90},
        {"edge to edge", true, true, -1.00, 9.50, 0, 2, 0, 0, 15, 15, 0.00, 8.90},
    };
    for (const Caso &c : casos) {
        ali_forj_t *a = alineacion(0.0, c.borde_org, c.borde_ext);
        barra_arm_t *b = aliforj_crea_barra(c.x0, c.x1, a, 3, 2, 15, 5, NULL);
        ASSERT_NE(b, nullptr) << c.que;
        EXPECT_EQ(b->nudo_desde, c.desde) << c.que;
        EXPECT_EQ(b->nudo_hasta, c.hasta) << c.que;
        EXPECT_EQ(b->long_izq, c.li) << c.que;
        EXPECT_EQ(b->long_der, c.ld) << c.que;
        EXPECT_EQ(b->patilla_izq, c.pi) << c.que;
        EXPECT_EQ(b->patilla_der, c.pd) << c.que;
        EXPECT_NEAR(b->x_origen, c.xo, 1e-9) << c.que;
        EXPECT_NEAR(b->x_extremo, c.xe, 1e-9) << c.que;
        EXPECT_EQ(b->num, 3);
        EXPECT_EQ(b->indAvt, 5);
        EXPECT_EQ(arr_GetPuntero(a->armado_negativos, 0), b);
    }
}

TEST_F(AliForj, CreaBarraFueraDeLosNudos)
{
    // A pick beyond the last node's axis gives no bar; so does an alignment
    // without elements.
    ali_forj_t *a = alineacion();
    EXPECT_EQ(aliforj_crea_barra(9.0, 9.5, a, 1, 1, 0, 1, NULL), nullptr);
    EXPECT_EQ(arr_GetNumElementos(a->armado_negativos), 0u);
    ali_forj_t *g = vacia();
    const punto_t o{0, 0}, e{3, 0};
    aliforj_asigna(BARRA_ALV_PANYO, &o, &e, &o, &e, 1, 2, g);
    EXPECT_EQ(aliforj_crea_barra(0.5, 1.0, g, 1, 1, 0, 1, NULL), nullptr);
    // A length beyond its field is reported and saturated.
    a->borde_origen.x = -5000;
    barra_arm_t *b = NULL;
    auto cajas = prueba_informes([&] { b = aliforj_crea_barra(-700.0, 0.3, a, 1, 1, 0, 1, NULL); });
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->long_izq, 65535);
    EXPECT_FALSE(cajas.empty());
}

TEST_F(AliForj, LongitudesComoSeVen)
{
    ali_forj_t *a = alineacion();
    barra_arm_t *b = aliforj_crea_barra(3.0, 6.0, a, 2, 1, 0, 1, NULL);   // 145 | 155
    uint16_t izq, der, pi, pd;
    double central;
    aliforj_longitudes_barra(b, a, &izq, &der, &pi, &pd, &central);
    EXPECT_EQ(izq, 145);
    EXPECT_EQ(der, 155);
    EXPECT_DOUBLE_EQ(central, 0.0);   // one support: nothing between axes
    barra_arm_t *larga = aliforj_crea_barra(3.0, 8.8, a, 2, 1, 0, 1, NULL);   // 145 | 430 | 5
    aliforj_longitudes_barra(larga, a, &izq, &der, &pi, &pd, &central);
    EXPECT_DOUBLE_EQ(central, 430.0);
    // Shortening the left end moves the origin right, lengthening the right
    // end moves the end right, within the limits given.
    aliforj_cambia_longitudes_barra(100, 200, 0, 0, a, b, FALSO, -1.0, 6.3);
    EXPECT_NEAR(b->x_origen, 3.45, 1e-9);
    EXPECT_NEAR(b->x_extremo, 6.3, 1e-9);   // 6.45 held at x_max
    EXPECT_EQ(b->long_izq, 100);
    EXPECT_EQ(b->long_der, 200);
    // At a hooked end the abscissa stays and the hook changes only when asked.
    b->patilla_izq = 12;
    aliforj_cambia_longitudes_barra(50, 200, 20, 0, a, b, FALSO, -1.0, 99.0);
    EXPECT_NEAR(b->x_origen, 3.45, 1e-9);
    EXPECT_EQ(b->patilla_izq, 12);
    aliforj_cambia_longitudes_barra(50, 200, 20, 7, a, b, CIERTO, -1.0, 99.0);
    EXPECT_EQ(b->patilla_izq, 20);
    EXPECT_EQ(b->patilla_der, 7);
    // Read from a file an alignment may run right to left: the drawing's
    // left is then the bar's end.
    a->cose = -1.0;
    aliforj_longitudes_barra(larga, a, &izq, &der, &pi, &pd, &central);
    EXPECT_EQ(izq, 5);
    EXPECT_EQ(der, 145);
    aliforj_cambia_longitudes_barra(10, 145, 0, 0, a, larga, FALSO, -99.0, 99.0);
    EXPECT_NEAR(larga->x_extremo, 8.85, 1e-9);
    EXPECT_NEAR(larga->x_origen, 3.0, 1e-9);
}

/* ---------------------------------------------------------------- searches */

TEST_F(AliForj, DosMasCercanasYBarraMasCercana)
{
    esc_Inicializa();   // the drawing rows' spacing is read from the scales
    ali_forj_t *a = alineacion(0.0), *b = alineacion(0.0), *c = alineacion(0.0);
    for (ali_forj_t *x : {b, c}) {
        const double y = x == b ? 2.0 : 5.0;
        x->origen.y = x->extremo.y = y;
    }
    array_t *alis = arr_Crear(0, elem_PUNTERO, 0);
    for (ali_forj_t *x : {c, a, b}) arr_AnyadirPuntero(alis, x);
    ali_forj_t *dos[2];
    double d = 0;
    const punto_t p{1.0, 1.5};
    EXPECT_EQ(aliforj_dos_mas_cercanas(&p, dos, alis, &d), b);
    EXPECT_EQ(dos[1], a);
    EXPECT_DOUBLE_EQ(d, 0.25);   // squared
    // The nearest bar over those two: on b none, on a the one whose range
    // holds the point's abscissa wins over a nearer-ending one.
    barra_arm_t *lejos = aliforj_crea_barra(6.0, 8.0, a, 1, 1, 0, 1, NULL);
    barra_arm_t *cerca = aliforj_crea_barra(-0.1, 1.2, a, 1, 1, 0, 1, NULL);
    aliforj_crea_barra(0.5, 1.5, c, 1, 1, 0, 1, NULL);   // c is not among the two
    ali_forj_t *de = NULL;
    EXPECT_EQ(aliforj_barra_mas_cercana(&p, &de, alis), cerca);
    EXPECT_EQ(de, a);
    (void)lejos;
    array_t *vacio = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_EQ(aliforj_dos_mas_cercanas(&p, dos, vacio, &d), nullptr);
    EXPECT_EQ(d, DBL_MAX);
    EXPECT_EQ(aliforj_barra_mas_cercana(&p, &de, vacio), nullptr);
    arr_DestruirPunteros(vacio, NULL);
    arr_DestruirPunteros(alis, NULL);
    esc_Libera();
}

TEST_F(AliForj, BarrasEnPuntoSolapadasYEnNudo)
{
    ali_forj_t *a = alineacion();
    barra_arm_t *b0 = barra(0.0, 2.0, 0, 0, 0), *b1 = barra(1.0, 6.0, 0, 0, 1), *b2 = barra(1.5, 5.0, 1, 1, 1),
                *b3 = barra(4.0, 9.0, 0, 1, 2), *b4 = barra(2.0, 3.0, 0, 0, 0);
    for (barra_arm_t *b : {b0, b1, b2, b3, b4}) aliforj_inserta_barra_ordenada(b, a);
    const punto_t p{1.8, 0.4};
    EXPECT_EQ(de_lista(aliforj_barras_en_punto(&p, a)), (std::vector<barra_arm_t *>{b0, b1, b2}));
    const punto_t fuera{20, 0};
    EXPECT_EQ(aliforj_barras_en_punto(&fuera, a), nullptr);
    // Overlapping b2: b1 holds it and b2 itself is of another layer; b4 lies
    // inside it but its layer is b1's; b0 and b3 only cross it.
    EXPECT_EQ(de_lista(aliforj_barras_solapadas(b2, a)), (std::vector<barra_arm_t *>{b1, b2}));
    // Overlapping b4: b1 holds it, b4 itself is of b1's layer, b2 holds it
    // too; the given bar closes the list.
    EXPECT_EQ(de_lista(aliforj_barras_solapadas(b4, a)), (std::vector<barra_arm_t *>{b1, b2, b4}));
    // A bar met by none: nothing.
    barra_arm_t *sola = barra(20, 21);
    EXPECT_EQ(aliforj_barras_solapadas(sola, a), nullptr);
    bararmfo_libera(sola);
    // At node 1: b1, b2, b3 in bar order; while equalizing the bars within
    // their reach join (b4) and the list goes by layer, then origin, and the
    // bars already equalized stay out.
    EXPECT_EQ(de_lista(aliforj_barras_en_nudo(1, a, FALSO)), (std::vector<barra_arm_t *>{b1, b2, b3}));
    b3->igualada = CIERTO;
    EXPECT_EQ(de_lista(aliforj_barras_en_nudo(1, a, CIERTO)), (std::vector<barra_arm_t *>{b1, b4, b2}));
    EXPECT_EQ(de_lista(aliforj_barras_en_nudo(2, a, CIERTO)), (std::vector<barra_arm_t *>{}));
}

TEST_F(AliForj, PanyosDeNudos)
{
    ali_forj_t *a = alineacion();
    struct {
        uint16_t desde, hasta;
        int16_t dp, hp;
    } casos[] = {{0, 2, -4, -7}, {0, 0, -4, 4}, {1, 1, 4, 7}, {2, 2, 7, -7}, {1, 2, 4, -7}};
    for (auto &c : casos) {
        int16_t d = 0, h = 0;
        aliforj_panyos_de_nudos(c.desde, c.hasta, &d, &h, a);
        EXPECT_EQ(d, c.dp) << c.desde << "-" << c.hasta;
        EXPECT_EQ(h, c.hp) << c.desde << "-" << c.hasta;
    }
    ali_forj_t *g = vacia();
    int16_t d = 9, h = 9;
    aliforj_panyos_de_nudos(0, 0, &d, &h, g);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(h, 0);
}

/* ---------------------------------------------------------------- joist alignments */

TEST_F(AliForj, AlineacionesDeViguetas)
{
    alivta_t *v1 = alivta_crea(CIERTO), *v2 = alivta_crea(FALSO);
    EXPECT_NE(alivta_tramos(v1), nullptr);
    EXPECT_EQ(alivta_tramos(v2), nullptr);
    EXPECT_EQ(alivta_ali_forjado(v2)->origen.x, DBL_MAX);
    arr_AnyadirPuntero(alivta_tramos(v1), (void *)(uintptr_t)0x00030001u);   // packed entries
    const punto_t o{0, 1}, e{5, 1};
    aliforj_asigna(VIGUETA_PANYO, &o, &e, &o, &e, 0.5, 0.5, v1->ali_forjado);
    aliforj_asigna(VIGUETA_PANYO, &o, &e, &o, &e, 0.5, 0.5, v2->ali_forjado);
    v2->ali_forjado->origen.y = v2->ali_forjado->extremo.y = 3;
    v1->redondos = re_crea(10, 20, 1, 0, 1, 0.0, 1.0, re_crea(10, 20, 1, 0, 1, 1.0, 2.0, NULL, 1, 1), 1, 1);
    EXPECT_EQ(alivta_num_redondos(v1), 2);
    v1->apoyos = (apnudo_t *)mem_malloc(2 * sizeof(apnudo_t));
    v1->apoyos[1] = apnudo_t{7, {5, 1}};
    EXPECT_EQ(alivta_apoyo(1, v1)->indice, 7);
    array_t *fila = arr_Crear(0, elem_PUNTERO, 0);
    fil_insertar(fila, 1, v1);
    fil_insertar(fila, 2, v2);
    ali_forj_t *dos[2];
    const punto_t p{2, 2.8};
    EXPECT_EQ(alivta_dos_mas_cercanas(&p, dos, fila, NULL), v2->ali_forjado);
    EXPECT_EQ(dos[1], v1->ali_forjado);
    // A bar's alignment from its indAvt: 1-based in the row.
    barra_arm_t *b = barra(0, 1);
    b->indAvt = 2;
    EXPECT_EQ(aliforj_de_barra(fila, NULL, b), v2->ali_forjado);
    array_t *todas = aliforj_array_de_alineaciones(fila, NULL);
    ASSERT_EQ(arr_GetNumElementos(todas), 2u);
    EXPECT_EQ(arr_GetPuntero(todas, 0), v1->ali_forjado);
    arr_DestruirPunteros(todas, NULL);
    bararmfo_libera(b);
    arr_DestruirPunteros(fila, alivta_libera_v);   // frees chains, supports, spans
}

/* ---------------------------------------------------------------- bars of old files */

TEST_F(AliForj, BarraDeRedondo)
{
    struct {
        int16_t desde, hasta;
        BOOL org, ext;
        uint16_t li, ld, pi, pd;
    } casos[] = {
        {0, 3, CIERTO, FALSO, 0, 35, 20, 0},   // the origin edge turns l1 into a hook
        {0, 3, FALSO, FALSO, 20, 35, 0, 0},
        {1, 3, CIERTO, CIERTO, 20, 0, 0, 35},  // the last node with the end flag
        {1, 2, CIERTO, CIERTO, 20, 35, 0, 0},  // one node less: no hook
    };
    for (auto &c : casos) {
        redondo_t *re = re_crea(20, 35, -3, c.desde, c.hasta, 0.25, 4.5, NULL, 6, 23);
        re->posdib = 12;
        re_asigna_estado(1, re);
        barra_arm_t *b = bararmfo_crea_de_redondo(re, c.org, c.ext, 3);
        EXPECT_EQ(b->long_izq, c.li);
        EXPECT_EQ(b->long_der, c.ld);
        EXPECT_EQ(b->patilla_izq, c.pi);
        EXPECT_EQ(b->patilla_der, c.pd);
        EXPECT_EQ(b->ind_diam, 3);
        EXPECT_TRUE(b->acotar_patillas);
        EXPECT_EQ(b->num, 3);
        EXPECT_EQ(b->rotulo, 2);
        EXPECT_EQ(b->posdib, 2);
        EXPECT_EQ(b->capa, 1);
        EXPECT_EQ(b->nudo_desde, (uint16_t)c.desde);
        EXPECT_EQ(b->x_extremo, 4.5);
        EXPECT_EQ(b->indAvt, 6);
        EXPECT_TRUE(b->cambiada);
        EXPECT_FALSE(b->igualada);
        bararmfo_libera(b);
        re_libera_cadena(re);
    }
    redondo_t *re = re_crea(20, 35, 4, 0, 1, 0, 1, NULL, 0, 5);
    re->estado = 2;   // the mark alone
    barra_arm_t *b = bararmfo_crea_de_redondo(re, FALSO, FALSO, 1);
    EXPECT_FALSE(b->cambiada);
    EXPECT_TRUE(b->igualada);
    EXPECT_FALSE(b->acotar_patillas);
    EXPECT_EQ(b->ind_diam, 4);
    bararmfo_libera(b);
    re_libera_cadena(re);
}

}  // namespace
