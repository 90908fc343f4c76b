// The annotation record of a floor group: what a new record holds, its
// stored bytes, every kind read back, older versions read with the values
// of a new record where they lack a field, and damaged input stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "prueba_bytes.h"
#include "cosmetic.h"
#include "prueba_csmver.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Keeps the low eight bits: b(2) is the single byte 2, the form in which thicknesses, sizes and
// flags are stored.
inline std::string b(unsigned v) { return std::string(1, (char)v); }
// A point is stored as x and then y, two doubles one after the other.
inline std::string xy(double x, double y) { return f64(x) + f64(y); }

// The defaults of a new record as version 5 stores them.
const std::string DEFECTO_NUEVO = u16(0) + u16(0) + b(2) + b(2) + u16(0) + u16(2) + b(2) + b(2) + b(2) + cad("") +
                                  u16(1) + b(2) + b(0) + b(0);

// The caller owns the record and frees it with csm_libera. On damaged input csm_lee ends the
// process, so those calls stand inside EXPECT_EXIT.
cosmetica_t *lee(const std::string &bytes) { return lee_de<cosmetica_t *>(bytes, [](FILE *f) { return csm_lee(f); }); }

TEST(Cosmetica, UnRegistroNuevoSeGrabaConSuVersionYSusValoresIniciales)
{
    cosmetica_t *c = csm_crea();
    EXPECT_EQ(csm_num_entidades(c), 0u);
    EXPECT_STREQ(c->defecto.detalle_nombre, "");
    // The stored order is version, number of entities, entities, defaults. With no entities the
    // defaults come straight after the count.
    EXPECT_EQ(escribe([&](FILE *f) { csm_graba(c, f); }), u16(5) + u32(0) + DEFECTO_NUEVO);
    csm_libera(c);
}

// Builds one entity of each kind plus a second dimension without a value, then compares the whole
// stored string, so a field that is missing, misplaced or of the wrong width shows.
TEST(Cosmetica, CadaTipoSeGrabaCampoACampoYSeLeeIgual)
{
    cosmetica_t *c = csm_crea();
    // Allocated on the heap and never freed here, because the record takes it over.
    double *valor = (double *)mem_malloc(sizeof(double));
    *valor = 2.5;
    csm_anyade_acotacion({0, 0}, {4, 0}, -0.5, 1, 3, valor, 1, 3, 2, c);
    // NULL means that no value was typed; 0 would be a value like any other.
    csm_anyade_acotacion({1, 1}, {1, 2}, 0.25, 0, 0, NULL, 0, 2, 0, c);
    csm_anyade_linea({0, 1}, {2, 3}, 4, c);
    csm_anyade_texto_punto({5, 5}, {6, 6}, 2, 1, cad_duplica("Nota"), c);
    csm_anyade_detalle({1, 0}, {2, 0}, "/LIB/D1.fpl", 50, c);
    csm_anyade_arco({0, 0}, {2, 0}, {1, 1}, 3, c);
    c->defecto.tipo = CSM_DETALLE;
    c->defecto.opcion = 3;
    // The record owns its name, so the old string is released before the pointer is replaced, and
    // the new one must be an allocated copy.
    cad_libera(c->defecto.detalle_nombre);
    c->defecto.detalle_nombre = cad_duplica("/LIB/D2.fpl");
    c->defecto.linea_continuar = CIERTO;
    c->defecto.cota_terminacion = 1;

    // Each entity opens with its kind in two bytes. A dimension's value follows a presence byte: 1
    // and then the double, or 0 and nothing, which makes the second dimension eight bytes shorter
    // than the first.
    const std::string esperado =
        u16(5) + u32(6) +
        u16(0) + xy(0, 0) + xy(4, 0) + f64(-0.5) + b(1) + b(3) + b(1) + f64(2.5) + u16(1) + u16(3) + b(2) +
        u16(0) + xy(1, 1) + xy(1, 2) + f64(0.25) + b(0) + b(0) + b(0) + u16(0) + u16(2) + b(0) +
        u16(1) + xy(0, 1) + xy(2, 3) + b(4) +
        u16(2) + xy(5, 5) + xy(6, 6) + b(2) + b(1) + cad("Nota") +
        u16(3) + xy(1, 0) + xy(2, 0) + cad("/LIB/D1.fpl") + u16(50) +
        u16(4) + xy(0, 0) + xy(2, 0) + xy(1, 1) + b(3) +
        u16(3) + u16(3) + b(2) + b(2) + u16(0) + u16(2) + b(2) + b(2) + b(2) + cad("/LIB/D2.fpl") + u16(1) + b(2) +
        b(1) + b(1);
    const std::string bytes = escribe([&](FILE *f) { csm_graba(c, f); });
    EXPECT_EQ(bytes, esperado);
    csm_libera(c);

    // Starts at -1 so that the expected 0 must have been set by the reading: the record has to use
    // up its bytes exactly.
    long resto = -1;
    cosmetica_t *r = lee_de<cosmetica_t *>(bytes, [](FILE *f) { return csm_lee(f); }, &resto);
    EXPECT_EQ(resto, 0);
    // An ASSERT, because the lines below dereference entities by index and csm_entidad gives NULL
    // past the last one.
    ASSERT_EQ(csm_num_entidades(r), 6u);
    const csm_acotacion_t *a = (const csm_acotacion_t *)csm_entidad(r, 0)->datos;
    ASSERT_NE(a->valor, nullptr);
    EXPECT_EQ(*a->valor, 2.5);
    EXPECT_EQ(a->terminacion, 2);
    EXPECT_EQ(((const csm_acotacion_t *)csm_entidad(r, 1)->datos)->valor, nullptr);
    EXPECT_STREQ(((const csm_texto_punto_t *)csm_entidad(r, 3)->datos)->texto, "Nota");
    const csm_detalle_t *d = (const csm_detalle_t *)csm_entidad(r, 4)->datos;
    EXPECT_STREQ(d->nombre, "/LIB/D1.fpl");
    // The limits and the state are not among the stored bytes, so a record just read must have
    // them empty and 0.
    EXPECT_EQ(d->limites, nullptr);
    for (uint32_t i = 0; i < csm_num_entidades(r); i++) EXPECT_EQ(csm_entidad(r, i)->estado, 0);
    EXPECT_EQ(((const csm_arco_t *)csm_entidad(r, 5)->datos)->p3.y, 1.0);
    // Writing the record again covers every stored field that was not compared singly above.
    EXPECT_EQ(escribe([&](FILE *f) { csm_graba(r, f); }), esperado);
    csm_libera(r);
}

// Each case holds hand-written bytes of an old layout and the values expected after reading. The
// fields that layout lacks must equal those of DEFECTO_NUEVO: version 2 has no detail scale, arc
// thickness or continuation, so 1, 2 and FALSO are expected.
TEST(Cosmetica, LasVersionesAntiguasTomanLosValoresInicialesDeLoQueNoGuardan)
{
    // One dimension and the defaults, as each version stored them.
    // The dimension's fields of version 0; from version 1 unit and decimals follow.
    const std::string cota0 = u16(0) + xy(0, 0) + xy(1, 0) + f64(0.1) + b(1) + b(1) + b(0);
    const std::string estilo1 = u16(1) + u16(2) + b(3) + b(3);   // kind, option, dimension thickness and size
    // The bytes leave out the version and the count, which the loop puts in front. In the version
    // 0 case unit 0 and decimals 2 are initial values; in the version 2 case 1 and 3 are read from
    // the dimension itself.
    struct Caso {
        unsigned version;
        std::string bytes;
        int unidad, decimales, cota_decimales, texto, escala, arco;
        BOOL continuar;
        const char *detalle;
    } casos[] = {
        {0, cota0 + estilo1 + b(4), 0, 2, 2, 2, 1, 2, FALSO, ""},
        {2, cota0 + u16(1) + u16(3) + estilo1 + u16(0) + u16(1) + b(4) + b(0) + b(0) + cad("/X.fpl"), 1, 3, 1, 0, 1, 2,
         FALSO, "/X.fpl"},
        {4, cota0 + u16(2) + u16(3) + estilo1 + u16(0) + u16(1) + b(4) + b(1) + b(1) + cad("") + u16(20) + b(0) + b(1), 2,
         3, 1, 1, 20, 0, CIERTO, ""},
    };
    for (const Caso &k : casos) {
        long resto = -1;
        cosmetica_t *c = lee_de<cosmetica_t *>(u16(k.version) + u32(1) + k.bytes,
                                               [](FILE *f) { return csm_lee(f); }, &resto);
        EXPECT_EQ(resto, 0) << k.version;
        ASSERT_EQ(csm_num_entidades(c), 1u);
        const csm_acotacion_t *a = (const csm_acotacion_t *)csm_entidad(c, 0)->datos;
        EXPECT_EQ(a->unidad, k.unidad) << k.version;
        EXPECT_EQ(a->decimales, k.decimales) << k.version;
        // None of these three layouts stores a termination, neither in the dimension nor in the
        // defaults, so 0 has to be filled in both times.
        EXPECT_EQ(a->terminacion, 0) << k.version;
        const csm_defecto_t *d = &c->defecto;
        EXPECT_EQ(d->tipo, CSM_LINEA) << k.version;
        EXPECT_EQ(d->opcion, 2) << k.version;
        EXPECT_EQ(d->cota_unidad, 0) << k.version;
        EXPECT_EQ(d->cota_decimales, k.cota_decimales) << k.version;
        EXPECT_EQ(d->linea_grosor, 4) << k.version;
        // One column serves thickness and size because the cases store the same number for both.
        EXPECT_EQ(d->texto_grosor, k.texto) << k.version;
        EXPECT_EQ(d->texto_tamanyo, k.texto) << k.version;
        EXPECT_STREQ(d->detalle_nombre, k.detalle) << k.version;
        EXPECT_EQ(d->detalle_escala, k.escala) << k.version;
        EXPECT_EQ(d->arco_grosor, k.arco) << k.version;
        EXPECT_EQ(d->linea_continuar, k.continuar) << k.version;
        EXPECT_EQ(d->cota_terminacion, 0) << k.version;
        // Written back, it is a version-5 record.
        EXPECT_EQ(escribe([&](FILE *f) { csm_graba(c, f); }).substr(0, 2), u16(5));
        csm_libera(c);
    }
}

// The reader must end the process with code 4 on bad input instead of returning a partial record;
// EXPECT_EXIT runs each case in a child process, so the test itself goes on.
TEST(Cosmetica, UnaEntradaCortaOConTipoDesconocidoSeRechaza)
{
    cosmetica_t *c = csm_crea();
    csm_anyade_texto_punto({0, 0}, {1, 1}, 2, 2, cad_duplica("Texto"), c);
    const std::string bueno = escribe([&](FILE *f) { csm_graba(c, f); });
    csm_libera(c);
    // The cuts fall inside the version (1), inside the count (5), inside the y of the first point
    // (20: version, count and kind take 8 bytes and x another 8) and just before the final byte.
    for (size_t n : {size_t(1), size_t(5), size_t(20), bueno.size() - 1})
        EXPECT_EXIT(lee(bueno.substr(0, n)), testing::ExitedWithCode(4), "") << n;
    // A count beyond what the file holds is refused before anything is made.
    EXPECT_EXIT(lee(u16(5) + u32(1000000) + DEFECTO_NUEVO), testing::ExitedWithCode(4), "");
    // Kinds run from 0 to 4, so 7 has no layout by which its fields could be read.
    EXPECT_EXIT(lee(u16(5) + u32(1) + u16(7) + DEFECTO_NUEVO), testing::ExitedWithCode(4), "");
}

// One entity of each kind and a style unlike a new record's, as version 5
// stores them; the versioned writer lays them out for every older version.
std::vector<csmv_entidad_t> entidades_de_cada_tipo()
{
    csmv_entidad_t cota;
    cota.tipo = 0, cota.x1 = 1, cota.y1 = 2, cota.x2 = 5, cota.y2 = 2, cota.desplazamiento = -0.5;
    // The value is present, so the longer form of the dimension is laid out; unit, decimals and
    // termination differ from the initial 0, 2 and 0, which shows whether an old version really
    // drops them.
    cota.grosor = 4, cota.tamanyo = 0, cota.hayValor = true, cota.valor = 3.25, cota.unidad = 1, cota.decimales = 1,
    cota.terminacion = 2;
    csmv_entidad_t linea;
    linea.tipo = 1, linea.x1 = -3, linea.y1 = 0, linea.x2 = 0, linea.y2 = 4, linea.grosor = 0;
    csmv_entidad_t texto;
    texto.tipo = 2, texto.x1 = 2, texto.y1 = 2, texto.x2 = 3, texto.y2 = 3, texto.grosor = 1, texto.tamanyo = 4,
    texto.texto = "Hueco de escalera";
    csmv_entidad_t detalle;
    detalle.tipo = 3, detalle.x1 = 10, detalle.y1 = 10, detalle.x2 = 10, detalle.y2 = 11,
    detalle.texto = "/ARMADO.fpl", detalle.escala = 20;
    csmv_entidad_t arco;
    // The third point lies off the line through the other two, as a valid arc needs; the rejection
    // cases below set y3 to 0 to break this.
    arco.tipo = 4, arco.x1 = 0, arco.y1 = 0, arco.x2 = 2, arco.y2 = 0, arco.x3 = 1, arco.y3 = -1, arco.grosor = 3;
    // The position of each entity equals its kind, and the rejection cases pick entities by index,
    // so the order must be kept.
    return {cota, linea, texto, detalle, arco};
}

csmv_defecto_t estilo_propio()
{
    // Every field differs from its value in DEFECTO_NUEVO; a field the reader failed to load would
    // otherwise pass unnoticed.
    csmv_defecto_t d;
    d.tipo = CSM_ARCO, d.opcion = 4, d.cotaGrosor = 1, d.cotaTamanyo = 3, d.cotaUnidad = 2, d.cotaDecimales = 0,
    d.cotaTerminacion = 1, d.lineaGrosor = 3, d.continuar = true, d.textoGrosor = 0, d.textoTamanyo = 1,
    d.detalle = "/PLANTA.fpl", d.escala = 50, d.arcoGrosor = 4;
    return d;
}

void compara(const csm_entidad_t *e, const csmv_entidad_t &x, unsigned version)
{
    // A failed ASSERT leaves this function only, not the calling test; it is there to stop before
    // the casts and dereferences below.
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->tipo, x.tipo) << version;
    ASSERT_NE(e->datos, nullptr);
    EXPECT_EQ(e->estado, 0);
    switch (x.tipo) {
    case CSM_ACOTACION: {
        const csm_acotacion_t *a = (const csm_acotacion_t *)e->datos;
        // Doubles are compared exactly, since they are stored bit for bit. Coordinates left out
        // here are covered where the caller also compares the rewritten bytes.
        EXPECT_EQ(a->p1.x, x.x1); EXPECT_EQ(a->p2.x, x.x2); EXPECT_EQ(a->p2.y, x.y2);
        EXPECT_EQ(a->desplazamiento, x.desplazamiento);
        EXPECT_EQ(a->grosor, x.grosor); EXPECT_EQ(a->tamanyo, x.tamanyo);
        // Presence is compared first, so the value is dereferenced only when both sides have one.
        ASSERT_EQ(a->valor != nullptr, x.hayValor);
        if (x.hayValor) {
            EXPECT_EQ(*a->valor, x.valor);
        }
        EXPECT_EQ(a->unidad, x.unidad) << version;
        EXPECT_EQ(a->decimales, x.decimales) << version;
        EXPECT_EQ(a->terminacion, x.terminacion) << version;
        break;
    }
    case CSM_LINEA: {
        const csm_linea_t *l = (const csm_linea_t *)e->datos;
        EXPECT_EQ(l->p1.x, x.x1); EXPECT_EQ(l->p2.y, x.y2); EXPECT_EQ(l->grosor, x.grosor);
        break;
    }
    case CSM_TEXTO_PUNTO: {
        const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
        EXPECT_EQ(t->p2.x, x.x2); EXPECT_EQ(t->grosor, x.grosor); EXPECT_EQ(t->tamanyo, x.tamanyo);
        EXPECT_STREQ(t->texto, x.texto.c_str());
        break;
    }
    case CSM_DETALLE: {
        const csm_detalle_t *d = (const csm_detalle_t *)e->datos;
        EXPECT_EQ(d->p2.y, x.y2); EXPECT_STREQ(d->nombre, x.texto.c_str()); EXPECT_EQ(d->escala, x.escala);
        EXPECT_EQ(d->limites, nullptr);
        break;
    }
    case CSM_ARCO: {
        const csm_arco_t *a = (const csm_arco_t *)e->datos;
        EXPECT_EQ(a->p3.x, x.x3); EXPECT_EQ(a->p3.y, x.y3); EXPECT_EQ(a->grosor, x.grosor);
        break;
    }
    }
}

void compara(const csm_defecto_t &d, const csmv_defecto_t &x, unsigned v)
{
    EXPECT_EQ(d.tipo, x.tipo) << v;
    EXPECT_EQ(d.opcion, x.opcion) << v;
    EXPECT_EQ(d.cota_grosor, x.cotaGrosor) << v;
    EXPECT_EQ(d.cota_tamanyo, x.cotaTamanyo) << v;
    EXPECT_EQ(d.cota_unidad, x.cotaUnidad) << v;
    EXPECT_EQ(d.cota_decimales, x.cotaDecimales) << v;
    EXPECT_EQ(d.cota_terminacion, x.cotaTerminacion) << v;
    EXPECT_EQ(d.linea_grosor, x.lineaGrosor) << v;
    // Compared as a truth value because the record holds a BOOL and the expected style a bool.
    EXPECT_EQ(d.linea_continuar != FALSO, x.continuar) << v;
    EXPECT_EQ(d.texto_grosor, x.textoGrosor) << v;
    EXPECT_EQ(d.texto_tamanyo, x.textoTamanyo) << v;
    EXPECT_STREQ(d.detalle_nombre, x.detalle.c_str()) << v;
    EXPECT_EQ(d.detalle_escala, x.escala) << v;
    EXPECT_EQ(d.arco_grosor, x.arcoGrosor) << v;
}

TEST(Cosmetica, CadaVersionSeLeeConLosValoresDeUnRegistroNuevoDondeNoGuarda)
{
    const std::vector<csmv_entidad_t> entidades = entidades_de_cada_tipo();
    const csmv_defecto_t estilo = estilo_propio();
    // The same data is laid out for each version and compared with csmv_como_lee, which gives what
    // that version can return. The detail scale 50, for instance, comes back as 1 from version 2,
    // and unchanged from version 5.
    for (unsigned v = 0; v <= 5; v++) {
        long resto = -1;
        cosmetica_t *c = lee_de<cosmetica_t *>(csmv_escribe(v, entidades, estilo), csm_lee, &resto);
        EXPECT_EQ(resto, 0) << v;
        ASSERT_EQ(csm_num_entidades(c), entidades.size()) << v;
        for (size_t i = 0; i < entidades.size(); i++)
            compara(csm_entidad(c, (uint32_t)i), csmv_como_lee(v, entidades[i]), v);
        compara(c->defecto, csmv_como_lee(v, estilo), v);
        // Written back it is the version-5 record of what was read.
        std::vector<csmv_entidad_t> leidas;
        // The expected entities are the converted ones, not the originals: what an old version did
        // not store cannot reappear when the record is written as version 5.
        for (const csmv_entidad_t &e : entidades) leidas.push_back(csmv_como_lee(v, e));
        EXPECT_EQ(escribe([&](FILE *f) { csm_graba(c, f); }), csmv_escribe(5, leidas, csmv_como_lee(v, estilo))) << v;
        csm_libera(c);
    }
}

TEST(Cosmetica, LeidoYGrabadoDaLosMismosBytes)
{
    // These bytes come from the test's own writer, not from csm_graba, so equality also shows that
    // both agree on the layout.
    const std::string bytes = csmv_escribe(5, entidades_de_cada_tipo(), estilo_propio());
    cosmetica_t *c = lee(bytes);
    const std::string una = escribe([&](FILE *f) { csm_graba(c, f); });
    csm_libera(c);
    EXPECT_EQ(una, bytes);
    // Reads what csm_graba itself produced, closing the circle of writing and reading.
    cosmetica_t *r = lee(una);
    EXPECT_EQ(escribe([&](FILE *f) { csm_graba(r, f); }), bytes);
    csm_libera(r);
}

using CosmeticaMuerte = testing::Test;

TEST(CosmeticaMuerte, CadaPrefijoSeRechaza)
{
    // Length 2 holds just the version, 6 adds the count, 8 the first kind and 40 both points of
    // the dimension. Length 60 splits its unit: offset, thickness, size, presence byte and value
    // end at 59.
    const std::string bytes = csmv_escribe(5, entidades_de_cada_tipo(), estilo_propio());
    // Every field boundary and a few bytes inside fields.
    for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(6), size_t(8), size_t(40), size_t(60), bytes.size() / 2,
                     bytes.size() - 20, bytes.size() - 1})
        EXPECT_EXIT(lee(bytes.substr(0, n)), testing::ExitedWithCode(4), "") << n;
}

// Each case spoils one entity or one style field of a good record, so the rejection can be due to
// nothing else. Most codes are set just past their limit, such as 5 where 4 is still read.
TEST(CosmeticaMuerte, UnCodigoFueraDeSuRangoRechazaElRegistro)
{
    const std::vector<csmv_entidad_t> buenas = entidades_de_cada_tipo();
    const csmv_defecto_t estilo = estilo_propio();
    struct Caso {
        const char *que;
        // Receives the entities and the style by reference and changes them in place. NaN has a
        // case of its own because it compares false with both limits of a range.
        std::function<void(std::vector<csmv_entidad_t> &, csmv_defecto_t &)> cambia;
    } casos[] = {
        {"grosor de cota", [](auto &e, auto &) { e[0].grosor = 5; }},
        {"tamanyo de cota", [](auto &e, auto &) { e[0].tamanyo = 5; }},
        {"unidad", [](auto &e, auto &) { e[0].unidad = 3; }},
        {"decimales", [](auto &e, auto &) { e[0].decimales = 4; }},
        {"terminacion", [](auto &e, auto &) { e[0].terminacion = 3; }},
        {"grosor de linea", [](auto &e, auto &) { e[1].grosor = 200; }},
        {"tamanyo de texto", [](auto &e, auto &) { e[2].tamanyo = 5; }},
        {"grosor de arco", [](auto &e, auto &) { e[4].grosor = 5; }},
        {"tipo de entidad", [](auto &e, auto &) { e[1].tipo = 5; }},
        {"tipo del estilo", [](auto &, auto &d) { d.tipo = 5; }},
        {"opcion del estilo", [](auto &, auto &d) { d.opcion = 5; }},
        {"unidad del estilo", [](auto &, auto &d) { d.cotaUnidad = 3; }},
        {"decimales del estilo", [](auto &, auto &d) { d.cotaDecimales = 4; }},
        {"grosor de linea del estilo", [](auto &, auto &d) { d.lineaGrosor = 5; }},
        {"tamanyo de texto del estilo", [](auto &, auto &d) { d.textoTamanyo = 5; }},
        {"grosor de arco del estilo", [](auto &, auto &d) { d.arcoGrosor = 5; }},
        {"terminacion del estilo", [](auto &, auto &d) { d.cotaTerminacion = 3; }},
        // what the drawing and the limits would stop on
        {"coordenada fuera del plano", [](auto &e, auto &) { e[1].x2 = 30000; }},
        {"coordenada no numerica", [](auto &e, auto &) { e[2].y1 = std::nan(""); }},
        {"desplazamiento fuera del plano", [](auto &e, auto &) { e[0].desplazamiento = -25000; }},
        {"arco de tres puntos en linea", [](auto &e, auto &) { e[4].x3 = 1, e[4].y3 = 0; }},
        {"arco de dos puntos iguales", [](auto &e, auto &) { e[4].x3 = 0, e[4].y3 = 0; }},
    };
    for (const Caso &k : casos) {
        // Fresh copies for every case; otherwise the damage of one would remain in the next and
        // hide whether its own change is detected.
        std::vector<csmv_entidad_t> e = buenas;
        csmv_defecto_t d = estilo;
        k.cambia(e, d);
        EXPECT_EXIT(lee(csmv_escribe(5, e, d)), testing::ExitedWithCode(4), "") << k.que;
    }
    // A version above the current one is refused, not read as the current one.
    EXPECT_EXIT(lee(csmv_escribe(6, buenas, estilo)), testing::ExitedWithCode(4), "");
    // A bool byte other than 0 or 1 in continuar.
    std::string bytes = csmv_escribe(5, buenas, estilo);
    // The record ends with two single bytes, continuar and then the termination of the defaults,
    // so the last but one is continuar.
    bytes[bytes.size() - 2] = 2;
    EXPECT_EXIT(lee(bytes), testing::ExitedWithCode(4), "");
    // The last in-range value of each code is still read.
    std::vector<csmv_entidad_t> e = buenas;
    // These sit one step inside the rejected values above: unit 2 against 3, decimals 3 against 4,
    // thickness 4 against 5. A limit that is too strict would fail here.
    e[0].unidad = 2, e[0].decimales = 3, e[0].terminacion = 2, e[0].grosor = 4, e[0].tamanyo = 4;
    e[1].x1 = -10000, e[1].y2 = 10000;   // the plot's range, either way
    cosmetica_t *c = lee(csmv_escribe(5, e, estilo));
    compara(csm_entidad(c, 0), e[0], 5);
    compara(csm_entidad(c, 1), e[1], 5);
    csm_libera(c);
}

TEST(Cosmetica, ElEstiloSoloDaLosValoresDeSuTipo)
{
    // No entities are needed, since only the defaults are under test.
    cosmetica_t *c = lee(csmv_escribe(5, {}, estilo_propio()));
    struct Caso {
        int tipo;
        // Expected outputs for each kind. In the line's row lineas is 1 because estilo_propio has
        // continuar set.
        int16_t pluma, lineas, tamanyo, unidades, decimales, tipoCota;
        const char *nombre;
        uint16_t escala;
    } casos[] = {
        // -1 and "viejo": outputs the kind leaves untouched.
        {CSM_ACOTACION, 1, -1, 3, 2, 0, 1, "viejo", 999},
        {CSM_LINEA, 3, 1, -1, -1, -1, -1, "viejo", 999},
        {CSM_TEXTO_PUNTO, 0, -1, 1, -1, -1, -1, "viejo", 999},
        {CSM_DETALLE, -1, -1, -1, -1, -1, -1, "/PLANTA.fpl", 50},
        {CSM_ARCO, 4, -1, -1, -1, -1, -1, "viejo", 999},
    };
    // The record is carried from one turn to the next: each turn zeroes the fields of its own
    // kind, and later kinds must still find their original values.
    for (const Caso &k : casos) {
        // Works on a copy, so the record does not change until csm_asigna_defecto puts the copy
        // back.
        csm_defecto_t *d = csm_copia_defecto(c);
        csm_pon_tipo_y_opcion(d, (int16_t)k.tipo, 2);
        int16_t pluma = -1, lineas = -1, tamanyo = -1, unidades = -1, decimales = -1, tipoCota = -1;
        // Must be an allocated string: its address is passed on, the detail kind replaces it, and
        // whichever string results is freed below.
        char *nombre = cad_duplica("viejo");
        uint16_t escala = 999;
        csm_estilo_defecto(d, &pluma, &lineas, &tamanyo, &unidades, &decimales, &nombre, &escala, &tipoCota);
        EXPECT_EQ(pluma, k.pluma) << k.tipo;
        EXPECT_EQ(lineas, k.lineas) << k.tipo;
        EXPECT_EQ(tamanyo, k.tamanyo) << k.tipo;
        EXPECT_EQ(unidades, k.unidades) << k.tipo;
        EXPECT_EQ(decimales, k.decimales) << k.tipo;
        EXPECT_EQ(tipoCota, k.tipoCota) << k.tipo;
        EXPECT_STREQ(nombre, k.nombre) << k.tipo;
        EXPECT_EQ(escala, k.escala) << k.tipo;
        cad_libera(nombre);
        // Written back with other values, only the kind's fields change.
        csm_pon_estilo_defecto(d, 0, 0, 0, 0, 0, "/OTRO.fpl", 7, 0);
        int16_t t = -1, o = -1;
        csm_tipo_y_opcion(d, &t, &o);
        EXPECT_EQ(t, k.tipo);
        EXPECT_EQ(o, 2);
        csm_tipo_y_opcion(d, NULL, NULL);   // either output may be left out
        csm_asigna_defecto(c, d);
        // The copy is freed while the record lives on, so the record may not share its strings;
        // the final comparison still reads the name. The call also sets the pointer to NULL.
        csm_libera_defecto(&d);
        EXPECT_EQ(d, nullptr);
        EXPECT_EQ(csm_tipo_actual(c), k.tipo);
    }
    // Every kind's values were set to zero in turn, the detail's to its own.
    csmv_defecto_t x;
    // The kind is that of the last turn and the option the 2 set in every turn. Had a kind failed
    // to write one of its fields, a value of estilo_propio would remain here.
    x.tipo = CSM_ARCO, x.opcion = 2, x.cotaGrosor = 0, x.cotaTamanyo = 0, x.cotaUnidad = 0, x.cotaDecimales = 0,
    x.cotaTerminacion = 0, x.lineaGrosor = 0, x.continuar = false, x.textoGrosor = 0, x.textoTamanyo = 0,
    x.detalle = "/OTRO.fpl", x.escala = 7, x.arcoGrosor = 0;
    compara(c->defecto, x, 5);
    csm_libera(c);
}

TEST(Cosmetica, SeSabeQueTiposTieneElRegistro)
{
    cosmetica_t *c = csm_crea();
    // The current kind comes from the defaults, so even an empty record has one; it says nothing
    // about the entities present.
    EXPECT_EQ(csm_tipo_actual(c), CSM_ACOTACION);
    csm_anyade_linea({0, 0}, {1, 0}, 2, c);
    csm_anyade_detalle({0, 0}, {1, 0}, "/D.fpl", 1, c);
    // Checks all five kinds, so the three that are absent must answer no as well.
    for (int t = CSM_ACOTACION; t <= CSM_ARCO; t++)
        EXPECT_EQ(csm_hay_entidades_tipo((int16_t)t, c), t == CSM_LINEA || t == CSM_DETALLE) << t;
    // Two entities occupy indices 0 and 1; the first index past them gives NULL instead of
    // stopping the program.
    EXPECT_EQ(csm_entidad(c, 2), nullptr);
    csm_libera(c);
}

}  // namespace
