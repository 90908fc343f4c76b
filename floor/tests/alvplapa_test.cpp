// Tests of the hollow-core data of a panel: the stored block of every
// version against its layout, read and written back; damaged blocks; the
// copy, the clearing of pieces, lengths and piece names.
#include "alvplapa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>

#include "alvfab.h"
#include "obrapath.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "prueba_plnver.h"
#include "velkio.h"

namespace {

// Drives the hollow-core data of a panel through a real file: plnver_bloque_alveoplaca builds the
// bytes of a chosen version from a plain model, the fixture puts them on the test drive, and the
// panel reads them. The same fixture writes the panel back and returns the bytes, so a round trip
// is judged against a second built block and not against the reader's own idea of the layout.
// Later tests work on panels in memory, on tables stored in the job's data folder and on the
// manufacturers' list. Each test releases the panels, strings and lists it obtains.
const char *const BLOQUE = "\\usr\\VELK\\ALV.BIN";

// A block with two pieces, their outlines, three bars and two groups.
plnver_alveoplaca_t completo()
{
    // The values are picked to differ from one another and from zero where a test looks at them,
    // so that a field read from the wrong place shows up. Two outlines, three bars and two groups
    // are also what the damaged cases below count on.
    plnver_alveoplaca_t a;
    a.ambiente = 2;
    a.libreFin = true;
    a.comprobar = false;
    plnver_alv_pieza_t p;
    p.o = {0, 0.6}, p.e = {6, 0.6}, p.apoyoO = {-0.05, 0.6}, p.apoyoE = {6.05, 0.6}, p.indice = 1, p.forma = 1;
    a.piezas.push_back(p);
    // p is reused, so the second piece keeps the support points of the first; only the fields set
    // here change.
    p.o = {0, 1.5}, p.e = {6, 1.5}, p.borde = 1, p.ancho = 60, p.indice = 0xFFFE, p.forma = 2, p.macizado = true;
    a.piezas.push_back(p);
    // Outlines are lists of points taken in pairs, one pair per segment: the first has four points
    // and is read back as num_bordes 2.
    a.bordes = {{{0, 0}, {6, 0}, {6, 1.2}, {0, 1.2}}, {{0, 1.2}, {6, 1.2}}};
    a.conBarras = a.conGrupos = true;
    a.barras = {{{0, 0.2}, {6, 0.2}, 0.4, 0, 7}, {{0, 0.6}, {6, 0.6}, 0.4, 0, 0}, {{0, 1.0}, {6, 1.0}, 0.4, 1, 9}};
    plnver_alv_grupo_t g;
    // The code 70000 does not fit in 16 bits, so it tells a 32-bit field from a 16-bit one: cut to
    // uint16_t it becomes 70000 - 65536 = 4464.
    g.n = 2, g.primera = 0, g.referencia = 1, g.valores[2] = 1.5, g.adicional = 0.25, g.marcado = true, g.codigo = 70000;
    a.grupos.push_back(g);
    g = plnver_alv_grupo_t{};
    // The second group starts at bar 2, the last of the three, so it just fits; one more bar would
    // run past the list.
    g.n = 1, g.primera = 2, g.referencia = 2, g.codigo = 3;
    a.grupos.push_back(g);
    return a;
}

// What a block of version v keeps of a: the fields that version lacks at
// what reading gives them.
plnver_alveoplaca_t como_version(plnver_alveoplaca_t a, int v)
{
    // Each threshold is the first version that stores the field. When the block gains a version,
    // its new field needs a line here, or the round trip of the older versions will expect a value
    // they cannot hold.
    for (plnver_alv_pieza_t &p : a.piezas) {
        // 0xFFFF stands for a piece with no plate assigned, which is why
        // alvplapa_elementos_asignados is expected to be false up to version 4. The 0xFFFE of the
        // second piece does count as assigned.
        if (v <= 4) p.indice = 0xFFFF;
        if (v < 7) p.forma = 0;
        if (v < 9) p.macizado = false;
    }
    if (v < 8) a.ambiente = 0;
    for (plnver_alv_barra_t &b : a.barras)
        if (v < 4) b.calculo = 0;
    // Versions without groups lose the flag as well as the list, since the flag tells the block
    // builder whether groups are present.
    if (v < 3) a.conGrupos = false, a.grupos.clear();
    for (plnver_alv_grupo_t &g : a.grupos) {
        if (v < 10) g.adicional = 0;
        if (v < 11) g.marcado = false;
        // In practice this acts on version 3 alone, because below it the groups have just been
        // cleared: 70000 comes back as 4464.
        if (v < 4) g.codigo = (uint16_t)g.codigo;
    }
    return a;
}

// Holds the two directions of the file trip. The panel opens the block by its program path in
// BLOQUE, while the test reaches the same file through unidad.en, so both names must go on meaning
// one file.
class Alvplapa : public PruebaFicherosObra {
protected:
    void escribe(const std::string &bytes) { UnidadPrueba::escribe(unidad.en("usr/VELK/ALV.BIN"), bytes); }
    // Reads the block; *bien the answer.
    alv_panyo_t *lee(const std::string &bytes, BOOL *bien)
    {
        // The panel starts with no type key, so everything checked afterwards comes from the block
        // or from the defaults. The caller owns the result and must release it even when *bien is
        // false.
        escribe(bytes);
        alv_panyo_t *alv = alvplapa_crea(NULL, NULL, 0);
        FILE *f = lc_fopen(BLOQUE, "rb", "prueba", __LINE__);
        *bien = alvplapa_binario(alv, f, FALSO);
        lc_fclose(f);
        return alv;
    }
    std::string graba(alv_panyo_t *alv)
    {
        FILE *f = lc_fopen(BLOQUE, "wb", "prueba", __LINE__);
        EXPECT_TRUE(alvplapa_binario(alv, f, CIERTO));
        // Closed before the bytes are fetched, as buffered output may not have reached the file
        // until then.
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/ALV.BIN"));
    }
};

TEST_F(Alvplapa, BloqueDeCadaVersionSeLeeYSeGrabaEnLaActual)
{
    // Starts at 2 because a version 1 block carries less about the type and has its own test. The
    // upper bound follows the program's constant, so a new version is tried as soon as it is
    // declared.
    for (int v = 2; v <= VERSION_ALVEOPLACAS_PANYO; v++) {
        SCOPED_TRACE("version " + std::to_string(v));
        BOOL bien = FALSO;
        alv_panyo_t *alv = lee(plnver_bloque_alveoplaca(completo(), v), &bien);
        ASSERT_TRUE(bien);
        EXPECT_STREQ(alv->nombre_alveoplaca, "AP20");
        EXPECT_STREQ(alv->datos_alv.nombre, "Placa 20");
        EXPECT_EQ(alv->datos_alv.anchos_minimo_placa_especial_mm, 300);
        // The plate and bending tables are not part of the block; they stay null until something
        // asks for them.
        EXPECT_EQ(alv->datos_alv.tipos_placas, nullptr);
        EXPECT_EQ(alv->datos_alv.flexiones_negativas, nullptr);
        ASSERT_EQ(alvplapa_num_elementos(alv), 2u);
        EXPECT_DOUBLE_EQ(alvplapa_elemento(alv, 0)->apoyo_extremo.x, 6.05);
        EXPECT_EQ(alvplapa_elemento(alv, 1)->indice_borde, 1);
        EXPECT_EQ(alvplapa_elemento(alv, 1)->ancho_cm, 60);
        EXPECT_EQ(alvplapa_elementos_asignados(alv), v >= 5);
        EXPECT_EQ(alvplapa_borde(alv, 0)->num_bordes, 2);
        // Index 3 is the last point of the outline: two segments take 2 * 2 = 4 points.
        EXPECT_DOUBLE_EQ(alvplapa_borde(alv, 0)->bordes[3].y, 1.2);
        EXPECT_FALSE(alv->comprobar_panyo);
        EXPECT_EQ(alv->momentos_minimos.comprobacion, MMIN_COMPROBAR_CON_OBRA);
        ASSERT_EQ(alvplapa_num_barras(alv), 3u);
        EXPECT_EQ(alvplapa_barra(alv, 2)->posEsfuerzos, nullptr);
        EXPECT_EQ(alvplapa_num_grupos_barras(alv), v >= 3 ? 2u : 0u);
        for (uint32_t g = 0; g < alvplapa_num_grupos_barras(alv); g++) {
            // The back pointer must be set to the panel being read, whatever the block says,
            // because groups reach their panel through it. The alignment is likewise left null for
            // others to fill.
            EXPECT_EQ(alvplapa_grupo_barras(alv, g)->alveoplaca_panyo, alv);
            EXPECT_EQ(alvplapa_grupo_barras(alv, g)->alineacion, nullptr);
        }
        // Written back: the current version of what this version keeps.
        EXPECT_EQ(graba(alv), plnver_bloque_alveoplaca(como_version(completo(), v), VERSION_ALVEOPLACAS_PANYO));
        alvplapa_libera(alv);
    }
}

TEST_F(Alvplapa, BloqueDeVersionUnoTraeSoloLosValoresDelTipo)
{
    plnver_alveoplaca_t a = completo();
    // Values to be told apart from the defaults. The 0 of the topping checks that a stored zero is
    // kept as a value and not replaced by the default.
    a.canto = 30, a.capa = 0, a.ancho = 600, a.entregaMin = 7, a.entregaMax = 9;
    BOOL bien = FALSO;
    alv_panyo_t *alv = lee(plnver_bloque_alveoplaca(a, 1), &bien);
    ASSERT_TRUE(bien);
    // A freshly initialised type gives the expected value of the fields that version 1 does not
    // carry, so the test follows the defaults if they change.
    alveoplaca_t defecto;
    alveopla_inicializa(&defecto);
    const alveoplaca_t &d = alv->datos_alv;
    EXPECT_EQ(d.canto_total_cm, 30);
    EXPECT_EQ(d.espesor_capa_compresion_cm, 0);
    EXPECT_EQ(d.anchos_placa_mm, 600);
    EXPECT_EQ(d.entrega_minima_cm, 7);
    EXPECT_EQ(d.entrega_maxima_cm, 9);
    EXPECT_EQ(d.entrega_lateral_cm, defecto.entrega_lateral_cm);
    EXPECT_DOUBLE_EQ(d.volumen_hormigon_m3_m2, defecto.volumen_hormigon_m3_m2);
    EXPECT_EQ(d.tipos_placas, nullptr);
    EXPECT_EQ(alvplapa_num_barras(alv), 3u);
    EXPECT_EQ(alv->grupos_barras_alveoplaca, nullptr);
    EXPECT_FALSE(alvplapa_elementos_asignados(alv));
    alveopla_libera_datos(&defecto);
    alvplapa_libera(alv);
}

TEST_F(Alvplapa, BloqueDanyadoSeRechazaConSuInforme)
{
    // Each case spoils one thing in a fresh copy of the complete block. With two outlines the
    // valid indices are 0 and 1, so 2 is outside; a group starting at bar 2 with two bars would
    // need bar 3 of a list that ends at 2.
    struct caso {
        const char *que;
        void (*rompe)(plnver_alveoplaca_t &);
    } casos[] = {
        {"pieza con contorno fuera de la lista", [](plnver_alveoplaca_t &a) { a.piezas[1].borde = 2; }},
        {"contorno sin segmentos", [](plnver_alveoplaca_t &a) { a.bordes[1].clear(); }},
        {"grupo que pasa de las barras", [](plnver_alveoplaca_t &a) { a.grupos[1].n = 2; }},
        {"grupo sin barras", [](plnver_alveoplaca_t &a) { a.grupos[0].n = 0; }},
        {"barra de referencia fuera", [](plnver_alveoplaca_t &a) { a.grupos[0].referencia = 3; }},
        {"grupos sin barras en el fichero", [](plnver_alveoplaca_t &a) { a.conBarras = false; }},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.que);
        plnver_alveoplaca_t a = completo();
        k.rompe(a);
        // Starts true so that a refusal has to be written by the call; a reader that left it
        // untouched would fail the test.
        BOOL bien = CIERTO;
        alv_panyo_t *alv = NULL;
        const std::vector<std::string> cajas = prueba_informes([&] { alv = lee(plnver_bloque_alveoplaca(a, 11), &bien); });
        EXPECT_FALSE(bien);
        EXPECT_THAT(cajas, testing::Contains(testing::HasSubstr("ALV.BIN")));
        // A refused block still leaves a panel that can be released, whatever part had been read
        // before the error.
        alvplapa_libera(alv);
    }
    // Counts beyond what the file holds, and a later version: refused before
    // anything is read past them.
    const std::string bien_bytes = plnver_bloque_alveoplaca(completo(), 11);
    // The offset of the piece count adds up to 2 for the version, 6 for the key and 55 for the
    // type, that is 63. It depends on the lengths of "AP20" and "Placa 20", so changing either
    // name moves it.
    std::string grande = bien_bytes;
    // version, key, the type (version, code, name, 4 + 6 uint16, 2 doubles, 5 flags)
    const size_t cuenta = 2 + (2 + 4) + (2 + 2 + (2 + 8) + 10 * 2 + 2 * 8 + 5);
    // Makes sure the offset really lands on the count, 2 in little-endian order, before a byte is
    // changed; otherwise the test could damage some other field and pass for the wrong reason.
    ASSERT_EQ(bien_bytes.substr(cuenta, 4), std::string("\x02\x00\x00\x00", 4));
    grande[cuenta + 3] = '\x40';   // 2^30 pieces
    std::string posterior = bien_bytes;
    // The version is a 16-bit number with its low byte first, so this byte alone turns 11 into 12.
    posterior[0] = 12;
    for (const std::string &b : {grande, posterior}) {
        BOOL bien = CIERTO;
        alv_panyo_t *alv = NULL;
        const std::vector<std::string> cajas = prueba_informes([&] { alv = lee(b, &bien); });
        EXPECT_FALSE(bien);
        EXPECT_THAT(cajas, testing::Contains(testing::HasSubstr("ALV.BIN")));
        EXPECT_EQ(alvplapa_num_elementos(alv), 0u);
        alvplapa_libera(alv);
    }
}

TEST_F(Alvplapa, CopiaVaciadoYLiberacion)
{
    BOOL bien = FALSO;
    alv_panyo_t *alv = lee(plnver_bloque_alveoplaca(completo(), 11), &bien);
    ASSERT_TRUE(bien);
    alineacion_alveoplaca_t *ali = (alineacion_alveoplaca_t *)alv;   // any address: never followed
    // Gives the original a non-null alignment, so that the null expected in the copy proves that
    // it is dropped and not just carried over.
    alvplapa_grupo_barras(alv, 0)->alineacion = ali;
    alv_panyo_t *c = alvplapa_copia(alv);
    EXPECT_TRUE(c->comprobar_panyo);
    EXPECT_TRUE(c->lateral_libre_fin);
    EXPECT_EQ(c->ambiente, 2);
    ASSERT_EQ(alvplapa_num_grupos_barras(c), 2u);
    EXPECT_EQ(alvplapa_grupo_barras(c, 0)->alveoplaca_panyo, c);
    EXPECT_EQ(alvplapa_grupo_barras(c, 0)->alineacion, nullptr);
    EXPECT_EQ(alvplapa_grupo_barras(c, 0)->codigo, 70000);
    // The outline points are duplicated, not shared: both panels are released at the end, and a
    // shared array would be freed twice.
    EXPECT_NE(alvplapa_borde(c, 0)->bordes, alvplapa_borde(alv, 0)->bordes);
    c->comprobar_panyo = alv->comprobar_panyo;   // the one field a copy sets
    // The made-up address is taken out before the panel is written and released.
    alvplapa_grupo_barras(alv, 0)->alineacion = NULL;
    // Both calls write the same file one after the other, but each returns its own bytes, so the
    // order in which they run does not matter.
    EXPECT_EQ(graba(c), graba(alv));
    // Clearing the pieces keeps the bars and groups.
    alvplapa_vacia_elementos(c);
    EXPECT_EQ(c->elementos_alveoplaca, nullptr);
    EXPECT_EQ(c->bordes_alveoplaca, nullptr);
    EXPECT_TRUE(c->comprobar_panyo && c->lateral_libre_inicio && c->lateral_libre_fin);
    EXPECT_EQ(c->ambiente, 0);
    EXPECT_EQ(alvplapa_num_grupos_barras(c), 2u);
    // With no pieces it writes empty arrays, which read back as none.
    BOOL bien2 = FALSO;
    alv_panyo_t *r = lee(graba(c), &bien2);
    EXPECT_TRUE(bien2);
    EXPECT_EQ(r->elementos_alveoplaca, nullptr);
    // Groups refer to bars by index, so the two arrays go together; groups left behind would point
    // at bars that no longer exist.
    alvplapa_libera_barras(c);
    EXPECT_EQ(c->barras_alveoplaca, nullptr);
    EXPECT_EQ(c->grupos_barras_alveoplaca, nullptr);
    alvplapa_libera(r);
    alvplapa_libera(c);
    alvplapa_libera(alv);
}

TEST_F(Alvplapa, LongitudDePiezaACentimetros)
{
    // Lengths go to the nearest centimetre, with the half upwards: 1.235 gives 1.24. The piece
    // starts at y = 1, so the length is a difference of doubles and may miss 1.235 by a hair; the
    // result must still be 1.24.
    struct {
        double x, l;
    } casos[] = {{1.2349, 1.23}, {1.2351, 1.24}, {1.235, 1.24}, {0, 0}};
    for (auto k : casos) {
        elemento_alveoplaca_t e{};
        e.origen = {2, 1}, e.extremo = {2, 1 + k.x};
        EXPECT_DOUBLE_EQ(alvplapa_longitud_elemento(&e), k.l) << k.x;
    }
}

// A type in the job's data folder with two plate types: the panel's tables
// come from there when a piece is named; writing drops them again.
TEST_F(Alvplapa, NombreDePiezaCargaLasTablasDeLaObra)
{
    char *ruta = opath_fichero_dat(vdefObra.nombre, "AP20.alv");
    std::string carpeta = ruta;
    // The path was allocated for the caller; it is released once the std::string holds its own
    // copy.
    cad_libera(ruta);
    carpeta = carpeta.substr(0, carpeta.find_last_of("\\/"));
    alveoplaca_t t;
    alveopla_inicializa(&t);
    cad_libera(t.nombre);
    t.nombre = cad_duplica("Placa 20");
    for (const char *n : {"P20-A", "P20-B"}) {
        tipo_nervio_t *tn = alveopla_crea_tipo_nervio();
        tn->nombre = cad_duplica(n);
        // The order of insertion fixes the indices used below: 0 is P20-A and 1 is P20-B.
        arr_AnyadirPuntero(t.tipos_placas, tn);
    }
    fabricante_t *fab = alveopla_crea_fabricante();
    ASSERT_TRUE(alveopla_graba(&t, fab, "AP20", carpeta.c_str()));

    alv_panyo_t *alv = alvplapa_crea("AP20", carpeta.c_str(), 1);
    EXPECT_STREQ(alv->datos_alv.nombre, "Placa 20");
    EXPECT_EQ(alv->datos_alv.tipos_placas, nullptr);   // dropped, loaded on demand
    const punto_t o{0, 0}, e{5, 0}, b[2] = {{0, 0}, {5, 0}};
    elemento_alveoplaca_t *p = alvplapa_anyade_elemento(alv, &o, &e, 120, b, 1);
    // Index 1 picks the second name, a solid piece adds its suffix, the special index has no plate
    // name to show, and 2 lies past the two types and gives the question marks instead of reading
    // outside the table.
    struct {
        uint16_t indice;
        BOOL macizado;
        const char *nombre;
    } casos[] = {{1, FALSO, "P20-B"}, {0, CIERTO, "P20-A Macizada"}, {ALV_INDICE_ESPECIAL, FALSO, "Macizada"}, {2, FALSO, "???"}};
    for (auto k : casos) {
        p->indice_alveoplaca = k.indice, p->macizado = k.macizado;
        char *n = alvplapa_nombre_elemento(p, alv, &vdefObra);
        EXPECT_STREQ(n, k.nombre);
        cad_libera(n);
    }
    // Naming the pieces is what loaded the tables, so this check must come after the loop and
    // before the write, which drops them.
    EXPECT_NE(alv->datos_alv.tipos_placas, nullptr);
    graba(alv);
    EXPECT_EQ(alv->datos_alv.tipos_placas, nullptr);
    alvplapa_libera(alv);
    // A key that would leave the folder is never read.
    alv = NULL;
    const std::vector<std::string> cajas = prueba_informes([&] { alv = alvplapa_crea("..\\AP20", carpeta.c_str(), 1); });
    EXPECT_STREQ(alv->datos_alv.nombre, "");
    EXPECT_THAT(cajas, testing::Contains(testing::HasSubstr("..\\AP20")));
    alvplapa_libera(alv);
    alveopla_libera_fabricante(fab);
    alveopla_libera_datos(&t);
}

// The manufacturers of a list of panels: one pair per manufacturer met, each
// type's name once; a panel whose type no manufacturer lists is left out.
TEST_F(Alvplapa, FabricantesDeLosPanyos)
{
    array_t *a = arr_CrearPunteros();
    fabricante_t *f = alveopla_crea_fabricante();
    // The new manufacturer may already carry strings, so they are released before being replaced.
    if (f->nombre != NULL) cad_libera(f->nombre);
    f->nombre = cad_duplica("FAB");
    if (f->directorio != NULL) cad_libera(f->directorio);
    f->directorio = cad_duplica("DIR");
    const BOOL completa = CIERTO;
    for (const char *k : {"K1", "K2"}) arr_AnyadirPuntero(f->alveoplacas, alveopla_crea_alveoplaca_fab(k, &completa, NULL));
    arr_AnyadirPuntero(a, f);
    char carpeta[32];
    snprintf(carpeta, sizeof carpeta, "usr/VELK/ALVEOPLA.n%02u", (unsigned)vdefObra.normaHorm);
    // The folder's name ends in the concrete code with at least two digits, so a code 5 gives n05.
    // It has to exist before the list is stored in it.
    std::filesystem::create_directories(unidad.en(carpeta));
    ASSERT_TRUE(alveopla_fabricantes(a, CIERTO, vdefObra.normaHorm));
    // The list in memory goes as soon as it is stored, so the pairs checked below have to come
    // from the file.
    alveopla_libera_fabricantes(a);

    lista_t *panyos = l_crear();
    lista_t *vacia = l_crear();
    // Four panels should yield one pair with two names: the second K1 is a repeat and OTRO is in
    // no manufacturer's list.
    for (const char *k : {"K1", "K2", "K1", "OTRO"}) {
        panyo_t *pa = pa_crea(PANYO_ALVEOPLACA, 0., 0., 0.25, p_crea(0, 0), 0.0, vacia, NULL, 0, 0, NULL);
        // Data that pa_crea may have attached is released before the panel receives its own.
        if (pa->datos_tipo_panyo != NULL) alvplapa_libera((alv_panyo_t *)pa->datos_tipo_panyo);
        pa->datos_tipo_panyo = alvplapa_crea(NULL, NULL, 0);
        alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        if (alv->nombre_alveoplaca != NULL) cad_libera(alv->nombre_alveoplaca);
        alv->nombre_alveoplaca = cad_duplica(k);
        l_insertar_cola(pa, panyos);
    }
    array_t *pares = arr_CrearPunteros();
    pa_fabricantes_alveoplacas(pares, panyos, NULL);
    ASSERT_EQ(arr_GetNumElementos(pares), 1u);
    fab_nombre_alvs_t *par = (fab_nombre_alvs_t *)arr_GetPuntero(pares, 0);
    EXPECT_STREQ(par->fabricante->nombre, "FAB");
    ASSERT_EQ(arr_GetNumElementos(par->nombres), 2u);
    EXPECT_STREQ((const char *)arr_GetPuntero(par->nombres, 0), "K1");
    EXPECT_STREQ((const char *)arr_GetPuntero(par->nombres, 1), "K2");
    arr_DestruirPunteros(pares, [](void *x) { fab_libera_nombre_alvs(static_cast<fab_nombre_alvs_t *>(x)); });
    while (!l_vacia(panyos)) pa_libera((panyo_t *)l_extraer_cabeza(panyos));
    l_destruir(panyos);
    // One empty list serves all the panels, so it is destroyed only after the last of them has
    // gone.
    l_destruir(vacia);
}

// A floor without hollow-core panels needs nothing of the manufacturers: on
// a drive without their file nothing is read and nothing asked about it
// (a batch run of the floor sheets used to stop on that box).
TEST_F(Alvplapa, SinAlveoplacasNoSeLeenLosFabricantes)
{
    lista_t *panyos = l_crear();
    lista_t *vacia = l_crear();
    l_insertar_cola(pa_crea(PANYO_LOSA, 0., 0., 0.25, p_crea(0, 0), 0.0, vacia, NULL, 0, 0, NULL), panyos);
    array_t *pares = arr_CrearPunteros();
    const std::vector<std::string> cajas = prueba_informes([&] { pa_fabricantes_alveoplacas(pares, panyos, NULL); });
    // The message is evaluated only when the check fails, that is when there is at least one box,
    // so front() is never called on an empty vector.
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    EXPECT_EQ(arr_GetNumElementos(pares), 0u);
    arr_DestruirPunteros(pares, [](void *x) { fab_libera_nombre_alvs(static_cast<fab_nombre_alvs_t *>(x)); });
    while (!l_vacia(panyos)) pa_libera((panyo_t *)l_extraer_cabeza(panyos));
    l_destruir(panyos);
    l_destruir(vacia);
}

}   // namespace
