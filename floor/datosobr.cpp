// datosobr.cpp - DATOS.OBR and the job summary record.
#include "datosobr.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "defectos.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkfile.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velkrest.h"

#define MODULO_FUENTE "datosobr"

/* ---------------------------------------------------------------- module job values */

static BYTE s_divisorPl2[2] = {0, 0};
static BYTE s_opcionMallas = 1;
static BYTE s_divisorMin[2] = {0, 0};
// The counts of the last job read or written are kept here, so fvi_graba_datos_obra can still
// write them when it is given no record.
static uint16_t s_numPlantas = 0, s_numGrupos = 0;
// A separate copy of the name, so obu_nombre_obra still answers after obu_libera has freed the
// record.
static std::string s_nombreObra;

// Any nonzero index selects the second entry, so an index of 5 reads element 1 and never runs past
// the array.
BYTE fvi_divisor_pl2(int i) { return s_divisorPl2[i != 0]; }
void fvi_asigna_divisor_pl2(int i, BYTE v) { s_divisorPl2[i != 0] = v; }
BYTE fvi_opcion_mallas(void) { return s_opcionMallas; }
void fvi_asigna_opcion_mallas(BYTE v) { s_opcionMallas = v; }
BYTE fvi_divisor_min(int i) { return s_divisorMin[i != 0]; }
void fvi_asigna_divisor_min(int i, BYTE v) { s_divisorMin[i != 0] = v; }

/* ---------------------------------------------------------------- writing */

namespace {

// Builds the file image in memory, byte by byte with the low byte first, so the layout on disk
// doesn't depend on struct padding or on the byte order of the machine. For example, u16(0x1234)
// appends 0x34 and then 0x12.
struct Salida {
    std::string b;
    void u8(BYTE v) { b.push_back((char)v); }
    void u16(uint16_t v)
    {
        u8((BYTE)(v & 0xFF));
        u8((BYTE)(v >> 8));
    }
    void i16(int16_t v) { u16((uint16_t)v); }
    void f64(double d)
    {
        uint64_t v;
        memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) u8((BYTE)(v >> (8 * i)));
    }
};

}  // namespace

// Writes the fields in exactly the order in which fvi_lee and lee_viga read them for the newest
// layout. A field added or moved here needs the same change there, under a new version number, or
// older files stop lining up.
void fvi_graba(const char *obra, const datos_obra_t *datos)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(datos);
    if (obra == NULL || datos == NULL) return;
    Salida s;
    // A length of 1 followed by one zero byte. fvi_lee reads the length and skips that many bytes
    // without keeping them.
    s.u16(1);
    s.u8(0);
    s.u16(datos->numPlantas);
    s.u16(datos->numGrupos);
    // A zero length for each group, which fvi_lee reads as a block with nothing to skip. The
    // number of entries must equal the numGrupos written just before.
    for (uint16_t g = 0; g < datos->numGrupos; g++) s.u16(0);
    s.u16(FVI_VERSION);
    s.u16(datos->idSiguiente);
    // With no block of beams the count written is zero, whatever numVigasIncl says, so the count
    // always agrees with the records that follow.
    uint16_t nv = datos->vigasIncl != NULL ? datos->numVigasIncl : 0;
    ASERTO(nv == datos->numVigasIncl);
    s.u16(nv);
    for (uint16_t i = 0; i < nv; i++) {
        const viga_incl_t *v = &datos->vigasIncl[i];
        s.u16(v->grIni);
        s.u16(v->grFin);
        s.u16(v->apoyoIni);
        s.u16(v->apoyoFin);
        s.i16(v->ancho);
        s.i16(v->canto);
        s.i16(v->id);
        for (BYTE b : {v->numBarras1, v->diamBarras1, v->numBarras2, v->diamBarras2, v->numEstribo,
                       v->diamEstribo, v->valorEstribo})
            s.u8(b);
        int16_t nc = v->numCargas;
        if (nc > 0)
            ASERTO_PUNTERO(v->cargas);
        else
            ASERTO(v->cargas == NULL);
        if (nc < 0 || v->cargas == NULL) nc = 0;   // the count always matches the loads written
        s.i16(nc);
        for (int16_t j = 0; j < nc; j++) {
            const carga_incl_t *c = &v->cargas[j];
            s.u8(c->tipo);
            s.u8(c->hipotesis);
            s.i16(c->valor);
            s.i16(c->distancia1);
            s.i16(c->distancia2);
            s.i16(c->angulo);
        }
        s.f64(v->puntoPlano1.x);
        s.f64(v->puntoPlano1.y);
        s.f64(v->puntoPlano2.x);
        s.f64(v->puntoPlano2.y);
        // lee_viga takes these 48 bytes only from version 9 on, so FVI_VERSION can't go below 9
        // while they are written.
        for (double d : {v->xIni, v->yIni, v->zIni, v->xFin, v->yFin, v->zFin}) s.f64(d);
    }
    s.u8(datos->divisorPl2A);
    s.u8(datos->divisorPl2B);
    s.u16(0);   // reservado
    s.u8(datos->opcionMallas);
    s.u8(datos->divisorMinNeg);
    s.u8(datos->divisorMinPos);

    char *ruta = opath_fichero_dat(obra, FVI_FICHERO);
    char *temporal = NULL;
    // The image is complete before any file is opened, and it goes to a temporary file that takes
    // the place of the real one on closing. Both path strings are needed until then, so they are
    // freed last.
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    lc_fwrite(s.b.data(), 1, s.b.size(), f, MODULO_FUENTE, __LINE__);
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    cad_libera(ruta);
}

/* ---------------------------------------------------------------- reading */

namespace {

// A cursor over the whole file; any shortfall is the read error of the file.
struct Entrada {
    // Only a reference is held, so the vector must outlive the cursor and must not change size
    // while it is in use.
    const std::vector<BYTE> &b;
    size_t p = 0;
    FILE *f;
    Entrada(const std::vector<BYTE> &bytes, FILE *fichero) : b(bytes), f(fichero) {}
    // Can't wrap below zero, because p only advances after exige has confirmed that the bytes are
    // there.
    size_t quedan() const { return b.size() - p; }
    // The readers below index the buffer straight after this call, so they depend on
    // vio_error_lectura not returning. The 64-bit argument lets callers pass count times size
    // without overflow.
    void exige(uint64_t n) const
    {
        if (n > quedan()) vio_error_lectura(f);
    }
    BYTE u8()
    {
        exige(1);
        return b[p++];
    }
    uint16_t u16()
    {
        exige(2);
        uint16_t v = (uint16_t)(b[p] | (b[p + 1] << 8));
        p += 2;
        return v;
    }
    int16_t i16() { return (int16_t)u16(); }
    double f64()
    {
        exige(8);
        uint64_t v = 0;
        for (int i = 0; i < 8; i++) v |= (uint64_t)b[p + i] << (8 * i);
        p += 8;
        double d;
        memcpy(&d, &v, 8);
        return d;
    }
    // Reads a four-byte float and widens it to double. Files up to version 7 hold the plane points
    // in this form.
    double f32()
    {
        exige(4);
        uint32_t v = (uint32_t)b[p] | ((uint32_t)b[p + 1] << 8) | ((uint32_t)b[p + 2] << 16) |
                     ((uint32_t)b[p + 3] << 24);
        p += 4;
        float x;
        memcpy(&x, &v, 4);
        return x;
    }
    void salta(uint64_t n)
    {
        exige(n);
        p += (size_t)n;
    }
};

// The fewest bytes a beam takes in a version (no loads).
uint64_t bytes_viga(uint16_t version)
{
    // The terms are the two groups, five 16-bit fields, seven bar and stirrup bytes, the load
    // count, the plane points and the end coordinates. Version 4 gives 2+10+7+2+16 = 37 bytes and
    // version 9 gives 4+10+7+2+32+48 = 103. It must change together with lee_viga.
    return (version <= 4 ? 2 : 4) + 10 + 7 + 2 + (version <= 7 ? 16 : 32) + (version >= 9 ? 48 : 0);
}

// Old files hold a group in one byte, with 0xFF as a special value. It is widened to USHRT_MAX to
// keep its meaning in 16 bits, while 12 stays 12.
uint16_t grupo_de_byte(BYTE g) { return g == 0xFF ? USHRT_MAX : g; }

}  // namespace

// Fills one record from the cursor, branching on the version wherever the layout changed. The
// loads are allocated here and belong to the record afterwards.
static void lee_viga(Entrada &e, uint16_t version, viga_incl_t *v)
{
    if (version <= 4) {
        v->grIni = grupo_de_byte(e.u8());
        v->grFin = grupo_de_byte(e.u8());
    } else {
        v->grIni = e.u16();
        v->grFin = e.u16();
    }
    v->apoyoIni = e.u16();
    v->apoyoFin = e.u16();
    v->ancho = e.i16();
    v->canto = e.i16();
    v->id = e.i16();
    v->numBarras1 = e.u8();
    v->diamBarras1 = e.u8();
    v->numBarras2 = e.u8();
    v->diamBarras2 = e.u8();
    v->numEstribo = e.u8();
    v->diamEstribo = e.u8();
    v->valorEstribo = e.u8();
    int16_t nc = e.i16();
    // Must come before the cast to unsigned below, where a negative count would become an enormous
    // size. Each load takes 10 bytes, so 3 loads in version 9 require 30+32+48 = 110 more bytes.
    if (nc < 0) vio_error_lectura(e.f);
    // The loads and what still follows of this beam must be in the file.
    e.exige(10ull * (uint64_t)nc + (version <= 7 ? 16 : 32) + (version >= 9 ? 48 : 0));
    v->numCargas = nc;
    v->cargas = nc > 0 ? (carga_incl_t *)mem_calloc((size_t)nc, sizeof(carga_incl_t)) : NULL;
    // Depends on the unit system in force when the file is read, not on anything stored in it. A
    // load of 1000 becomes 998.98 and is rounded to 999, while 100 becomes 99.9 and stays 100.
    BOOL convierte = version <= 6 && Internacional.sistema_unidades == 2;
    for (int16_t j = 0; j < nc; j++) {
        carga_incl_t *c = &v->cargas[j];
        c->tipo = e.u8();
        c->hipotesis = e.u8();
        c->valor = e.i16();
        if (convierte) c->valor = (int16_t)std::lround(c->valor * 9.8 / 9.81);
        c->distancia1 = e.i16();
        c->distancia2 = e.i16();
        c->angulo = e.i16();
    }
    if (version <= 7) {
        v->puntoPlano1.x = e.f32();
        v->puntoPlano1.y = e.f32();
        v->puntoPlano2.x = e.f32();
        v->puntoPlano2.y = e.f32();
    } else {
        v->puntoPlano1.x = e.f64();
        v->puntoPlano1.y = e.f64();
        v->puntoPlano2.x = e.f64();
        v->puntoPlano2.y = e.f64();
    }
    if (version >= 9) {
        v->xIni = e.f64();
        v->yIni = e.f64();
        v->zIni = e.f64();
        v->xFin = e.f64();
        v->yFin = e.f64();
        v->zFin = e.f64();
    } else {
        // DBL_MAX marks end coordinates that the file didn't hold, since zero could be a real
        // position.
        v->xIni = v->yIni = v->zIni = v->xFin = v->yFin = v->zFin = DBL_MAX;
    }
}

// Records whose loads pointer is null are passed over, which lets a caller keep the loads by
// clearing the pointer first.
static void libera_bloque(viga_incl_t *vigas, uint16_t n)
{
    if (vigas == NULL) return;
    for (uint16_t i = 0; i < n; i++)
        if (vigas[i].cargas != NULL) mem_free(vigas[i].cargas);
    mem_free(vigas);
}

// Returns 0 and leaves datos untouched when the file can't be opened, and 1 once everything has
// been read. The caller then owns the beams and their loads and releases them with fvi_libera.
int fvi_lee(const char *obra, datos_obra_t *datos)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(datos);
    if (obra == NULL || datos == NULL) return 0;
    char *ruta = opath_fichero_dat(obra, FVI_FICHERO);
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    cad_libera(ruta);
    if (f == NULL) return 0;
    int64_t tam = rest_bytes_restantes(f);
    std::vector<BYTE> bytes;
    // When the remaining size isn't known (a negative result), the file is gathered in blocks
    // until fread returns nothing.
    if (tam >= 0) {
        bytes.resize((size_t)tam);
        if (tam > 0) lc_fread(bytes.data(), 1, (size_t)tam, f, MODULO_FUENTE, __LINE__);
    } else {
        BYTE blo[4096];
        size_t n;
        while ((n = fread(blo, 1, sizeof blo, f)) > 0) bytes.insert(bytes.end(), blo, blo + n);
    }
    Entrada e(bytes, f);
    // Everything is read into a local record and copied to datos only at the end. Fields that an
    // old version lacks keep the zero set here unless a branch below gives them another value.
    datos_obra_t d;
    memset(&d, 0, sizeof d);
    uint16_t n = e.u16();
    ASERTO(n <= 129);
    if (n > 129) vio_error_lectura(f);
    e.salta(n);
    d.numPlantas = e.u16();
    d.numGrupos = e.u16();
    e.exige(2ull * d.numGrupos);
    for (uint16_t g = 0; g < d.numGrupos; g++) {
        uint16_t m = e.u16();
        ASERTO(m <= 129);
        if (m > 129) vio_error_lectura(f);
        e.salta(m);
    }
    uint16_t version = e.u16();
    if (version < 1 || version > FVI_VERSION) vio_error_lectura(f);
    d.idSiguiente = e.u16();
    d.numVigasIncl = e.u16();
    // Rejects an impossible count before memory is requested: 3 beams in version 9 need at least
    // 309 bytes.
    e.exige(bytes_viga(version) * d.numVigasIncl);   // before the block is allocated
    if (d.numVigasIncl > 0) {
        d.vigasIncl = (viga_incl_t *)mem_calloc(d.numVigasIncl, sizeof(viga_incl_t));
        for (uint16_t i = 0; i < d.numVigasIncl; i++) {
            // What is left must still hold the remaining beams; on a damaged
            // file the program stops here, so the block never escapes half read.
            e.exige(bytes_viga(version) * (uint64_t)(d.numVigasIncl - i));
            lee_viga(e, version, &d.vigasIncl[i]);
        }
    }
    if (version >= 2) {
        d.divisorPl2A = e.u8();
        d.divisorPl2B = e.u8();
    }
    // The width of this field depends on the version, and it must be consumed even if nobody uses
    // it, or the bytes after it would be read out of place.
    if (version >= 5)
        d.reservado = e.u16();
    else if (version >= 3)
        d.reservado = e.u8();
    else
        d.reservado = 1;
    d.opcionMallas = version >= 4 ? e.u8() : 1;
    if (version >= 6) {
        d.divisorMinNeg = e.u8();
        d.divisorMinPos = e.u8();
    }
    lc_fclose(f);
    *datos = d;
    return 1;
}

// Clearing the pointer makes a second call harmless, because libera_bloque returns at once on
// null.
void fvi_libera(datos_obra_t *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    libera_bloque(datos->vigasIncl, datos->numVigasIncl);
    datos->vigasIncl = NULL;
}

/* ---------------------------------------------------------------- the module state */

int fvi_graba_datos_obra(const char *obra, const obra_uni_t *obra_uni)
{
    ASERTO_PUNTERO(obra_uni);
    vinc_asigna_cambios(FALSO);
    datos_obra_t d;
    memset(&d, 0, sizeof d);
    // Without a record the counts kept from the previous read or write are used.
    if (obra_uni != NULL) {
        s_numPlantas = obra_uni->numPlantas;
        s_numGrupos = obra_uni->numGrupos;
    }
    d.numPlantas = s_numPlantas;
    d.numGrupos = s_numGrupos;
    d.idSiguiente = (uint16_t)vinc_id_siguiente();
    array_t *lista = vinc_lista();
    uint32_t n = lista != NULL ? arr_GetNumElementos(lista) : 0;
    ASERTO(n <= USHRT_MAX);
    // The count in the file has 16 bits, so at most 65535 beams are written.
    if (n > USHRT_MAX) n = USHRT_MAX;
    d.numVigasIncl = (uint16_t)n;
    if (n > 0) {
        // A contiguous copy of the records; the loads stay the list's.
        d.vigasIncl = (viga_incl_t *)mem_malloc(n * sizeof(viga_incl_t));
        for (uint32_t i = 0; i < n; i++) d.vigasIncl[i] = *(const viga_incl_t *)arr_GetPuntero(lista, i);
    }
    d.divisorPl2A = s_divisorPl2[0];
    d.divisorPl2B = s_divisorPl2[1];
    d.opcionMallas = s_opcionMallas;
    d.divisorMinNeg = s_divisorMin[0];
    d.divisorMinPos = s_divisorMin[1];
    fvi_graba(obra, &d);
    // Frees the block alone. fvi_libera would be wrong here, since it would also free the loads,
    // which the list still owns.
    if (d.vigasIncl != NULL) mem_free(d.vigasIncl);
    return 1;
}

// A default outside 0 to 255 gives 0 instead of being truncated: 300 yields 0, not 44.
static BYTE defecto_linea(int linea)
{
    int32_t v = def_entero_linea(linea);
    return v >= 0 && v <= 255 ? (BYTE)v : 0;
}

// Stored values 1 to 7 give way to the current default of that line; 0 and values from 8 up are
// kept as they are.
static BYTE sustituye_1_a_7(BYTE v, int linea) { return v >= 1 && v <= 7 ? defecto_linea(linea) : v; }

// Sets the defaults first, so they stand when there is no file; in that case it returns 0 and the
// current list of beams is left alone.
int fvi_lee_datos_obra(const char *obra)
{
    s_divisorPl2[0] = defecto_linea(57);
    s_divisorPl2[1] = defecto_linea(58);
    s_opcionMallas = 1;
    s_divisorMin[0] = defecto_linea(165);
    s_divisorMin[1] = defecto_linea(166);
    datos_obra_t d;
    memset(&d, 0, sizeof d);
    if (!fvi_lee(obra, &d)) {
        s_opcionMallas = 1;
        return 0;
    }
    // The old list is released only once the new data has been read completely.
    vinc_libera_todas();
    if (d.numVigasIncl > 0) {
        array_t *lista = arr_CrearPunteros();
        for (uint16_t i = 0; i < d.numVigasIncl; i++) {
            viga_incl_t *v = (viga_incl_t *)mem_malloc(sizeof(viga_incl_t));
            *v = d.vigasIncl[i];   // takes over the loads
            // The loads now belong to the list's record. Without this, fvi_libera below would free
            // them while the list still points to them.
            d.vigasIncl[i].cargas = NULL;
            arr_AnyadirPuntero(lista, v);
        }
        vinc_asigna_lista(lista);
    }
    fvi_libera(&d);
    vinc_asigna_id_siguiente((int16_t)d.idSiguiente);
    s_numPlantas = d.numPlantas;
    s_numGrupos = d.numGrupos;
    s_divisorPl2[0] = sustituye_1_a_7(d.divisorPl2A, 57);
    s_divisorPl2[1] = sustituye_1_a_7(d.divisorPl2B, 58);
    s_opcionMallas = d.opcionMallas;
    s_divisorMin[0] = sustituye_1_a_7(d.divisorMinNeg, 165);
    s_divisorMin[1] = sustituye_1_a_7(d.divisorMinPos, 166);
    return 1;
}

/* ---------------------------------------------------------------- the job summary record */

obra_uni_t *obu_crea(void *planta, uint16_t numPlantas, void *glpilares, const char *nombre, uint16_t numGrupos,
                     uint16_t numCCE)
{
    // The two pointers are only stored, and obu_libera doesn't free them; it expects them to be
    // null again by then. The name, by contrast, is duplicated and owned by the record, with null
    // taken as empty.
    ASERTO_TEXTO(planta == NULL && glpilares == NULL, "pl == NULL && glpi == NULL");
    obra_uni_t *ob = (obra_uni_t *)mem_calloc(1, sizeof(obra_uni_t));
    ob->planta = planta;
    ob->numPlantas = numPlantas;
    ob->glpilares = glpilares;
    ob->nombre = cad_duplica(nombre != NULL ? nombre : "");
    ob->numGrupos = numGrupos;
    ob->numCCE = numCCE;
    s_nombreObra = ob->nombre;
    return ob;
}

void obu_libera(obra_uni_t *ob)
{
    ASERTO_PUNTERO(ob);
    if (ob == NULL) return;
    ASERTO_TEXTO(ob->planta == NULL && ob->glpilares == NULL, "ob->planta == NULL && ob->glpilares == NULL");
    // Releasing the record also empties the module-wide list of beams, so anything that must be
    // saved has to be written before this call.
    vinc_libera_todas();
    cad_libera(ob->nombre);
    mem_free(ob);
}

// The pointer is good only until the next obu_crea, which assigns a new name to the string. Before
// the first one the name is empty.
const char *obu_nombre_obra(void) { return s_nombreObra.c_str(); }
