// elemento.cpp - the element files of the solved model (see elemento.h).
#define MODULO_FUENTE "elemento (FRONTLIB)"

#include "elemento.h"

#include <cstring>
#include <string>
#include <unistd.h>

#include "frestric.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

// A use of a substructure.
typedef struct elem_offset_t {
    double x, y, z;
    uint16_t definida;   // CIERTO when the use is moved
    // Holds two things in turn: lee_usos stores a provisional slot here, and renumera turns it
    // into the global element number that elemento_lee compares with.
    uint32_t ielem;      // its first element, ELEM_SIN_NUMERO until read
} elem_offset_t;

// The position records are stored once per substructure and shared by its uses; a use adds only
// its displacement and its first element number.
typedef struct elem_sst_t {
    uint32_t numElems;
    elemento_pos_t *pos;      // numElems records, NULL when 0
    uint16_t numUsos;
    elem_offset_t *offset;    // numUsos records
} elem_sst_t;

typedef struct elem_datos_t {
    uint16_t numSST;
    elem_sst_t *sst;          // numSST records, NULL without substructures
    uint32_t numElemsGeneral;
    elemento_pos_t *pos;      // numElemsGeneral records, NULL when 0
} elem_datos_t;

static elem_datos_t s_Datos;
static front_t s_front;
// Runs parallel to s_Datos.sst, one record per substructure, but is released separately:
// libera_indice leaves it alone and elemento_cierra_ficheros frees it.
static front_t *s_frontSST = NULL;
static FILE *s_fileDat = NULL, *s_fileSst = NULL;
static int64_t s_tamDat = 0, s_tamSst = 0;   // their sizes, taken at opening (read-only while open)
static fr_buffer_t s_buf;
static BOOL s_abierto = FALSO;
static fr_lee_sismo_t s_lee_sismo = NULL;
static fr_destruye_sismo_t s_destruye_sismo = NULL;

#define TAM_BUF_ELEMENTOS 15360

// Must be called before elemento_abre_ficheros for the reader to count, because opening passes it
// to fr_lee_front; the destroyer is used when the files are closed.
void elemento_registra_sismo(fr_lee_sismo_t lee, fr_destruye_sismo_t destruye)
{
    s_lee_sismo = lee;
    s_destruye_sismo = destruye;
}

// ---- file helpers
static int64_t tam_fichero(FILE *f)
{
    const int32_t actual = lc_ftell(f);
    lc_fseek(f, 0, SEEK_END);
    const int32_t tam = lc_ftell(f);
    lc_fseek(f, actual, SEEK_SET);
    return tam;
}

// CIERTO when f still holds n bytes; otherwise the report naming the file.
static BOOL quedan(FILE *f, int64_t n, const char *nombre)
{
    // The bytes are counted from the current position, not from the start of the file. The test
    // for a negative n keeps a bad size from passing as one that fits.
    if (n >= 0 && tam_fichero(f) - lc_ftell(f) >= n) return CIERTO;
    char texto[160];
    snprintf(texto, sizeof texto, "%s no contiene los datos que indica", nombre);
    FR_ASERTO_TEXTO(FALSO, texto);
    return FALSO;
}

static void libera_indice(void)
{
    if (s_Datos.sst != NULL) {
        for (uint16_t i = 0; i < s_Datos.numSST; i++) {
            if (s_Datos.sst[i].pos != NULL) mem_free(s_Datos.sst[i].pos);
            if (s_Datos.sst[i].offset != NULL) mem_free(s_Datos.sst[i].offset);
        }
        mem_free(s_Datos.sst);
    }
    if (s_Datos.pos != NULL) mem_free(s_Datos.pos);
    // Clearing the counts along with the pointers makes the index an empty one: elemento_lee then
    // finds no use to search and no general element, and returns FALSO for each number asked for.
    memset(&s_Datos, 0, sizeof s_Datos);
}

// ---- opening
// NELEM.V3D and the substructure records; FALSO when a file does not hold
// what it says.  *total and *usos accumulate the counts.
static BOOL lee_nelem(uint32_t *total, uint32_t *usos)
{
    FILE *f = lc_fopen(ELEM_FICH_NELEM, "rb", MODULO_FUENTE, __LINE__);
    // One count of 4 bytes per substructure, then the general count and the number of uses: 3
    // substructures need 4 x (3 + 2) = 20 bytes.
    BOOL bien = quedan(f, 4 * ((int64_t)s_Datos.numSST + 2), "NELEM.V3D");
    uint64_t suma = 0, suma_usos = 0;
    if (bien && s_Datos.numSST > 0) {
        s_Datos.sst = (elem_sst_t *)mem_calloc(s_Datos.numSST, sizeof(elem_sst_t));
        fr_abre_param_sst(CIERTO);
        s_frontSST = (front_t *)mem_calloc(s_Datos.numSST, sizeof(front_t));
        for (uint16_t i = 0; i < s_Datos.numSST && bien; i++) {
            elem_sst_t *e = &s_Datos.sst[i];
            fr_lee_front_sst(i, &s_frontSST[i]);
            FR_ASERTO_TEXTO(s_front.NumHip == s_frontSST[i].NumHip, "s_front.NumHip == s_frontSST[sst].NumHip");
            // The number of uses comes from the substructure's front record, not from NELEM.V3D,
            // which stores only their sum; the two sources are compared once the loop is done.
            e->numUsos = s_frontSST[i].numUsos;
            FR_ASERTO_TEXTO(e->numUsos > 0, "s_Datos.sst[sst].numUsos > 0");
            if (e->numUsos == 0) {
                bien = FALSO;
                break;
            }
            e->offset = (elem_offset_t *)mem_calloc(e->numUsos, sizeof(elem_offset_t));
            // The mark tells a use not yet read from one at element 0. lee_usos needs it to detect
            // a repeated use and renumera to detect an absent one.
            for (uint16_t u = 0; u < e->numUsos; u++) e->offset[u].ielem = ELEM_SIN_NUMERO;
            suma_usos += e->numUsos;
            e->numElems = bin_lee_ulong(f);
            FR_ASERTO_TEXTO(e->numElems <= s_frontSST[i].NumElem, "s_Datos.sst[sst].numElems <= s_frontSST[sst].NumElem");
            // The total counts elements once per use, so 10 elements used 3 times add 30. The
            // product and the sum are kept in 64 bits so that the range test below sees the true
            // value.
            suma += (uint64_t)e->numElems * e->numUsos;
        }
        fr_cierra_param_sst();
    }
    if (bien) {
        s_Datos.numElemsGeneral = bin_lee_ulong(f);
        suma += s_Datos.numElemsGeneral;
        const uint32_t grabados = bin_lee_ulong(f);
        FR_ASERTO_TEXTO(grabados == suma_usos, "numUsosGrabados == numUsosTotal");
        // every element needs a position record: the total must be a count
        // the index can hold
        if (suma >= ELEM_SIN_NUMERO || grabados != suma_usos) bien = FALSO;
    }
    lc_fclose(f);
    *total = (uint32_t)suma;
    *usos = (uint32_t)suma_usos;
    // When the sum was too large, *total has lost its high bits; elemento_abre_ficheros uses
    // neither count after FALSO and returns 0 instead.
    return bien;
}

static void lee_pos_de(FILE *f, uint16_t version, uint32_t n, elemento_pos_t *pos)
{
    for (uint32_t i = 0; i < n; i++) {
        // Version 0 records hold only position and length, 8 bytes; from version 1 the front
        // number comes first, making 12. The unknown number is marked, not left at 0.
        pos[i].ielem_front = version >= 1 ? bin_lee_ulong(f) : ELEM_SIN_NUMERO;
        pos[i].posicion = bin_lee_ulong(f);
        pos[i].longitud = bin_lee_ulong(f);
    }
}

static BOOL lee_pos(uint32_t total)
{
    FILE *f = lc_fopen(ELEM_FICH_POS, "rb", MODULO_FUENTE, __LINE__);
    uint16_t version = 0;
    BOOL bien = CIERTO;
    // A file may start with the header mark and a version, or directly with its records. In the
    // second case the 4 bytes just read belong to the first record, so the file is rewound and
    // version stays 0. A header that itself says version 0 is rejected.
    if (tam_fichero(f) >= 4 && bin_lee_long(f) == ELEM_CABECERA_POS) {
        bien = quedan(f, 2, "POS.V3D");
        if (bien) version = bin_lee_ushort(f);
        FR_ASERTO_TEXTO(version > 0 && version <= Version_actual_filePos,
                        "version > 0 && version <= Version_actual_filePos");
        if (version == 0 || version > Version_actual_filePos) bien = FALSO;
    } else {
        lc_fseek(f, 0, SEEK_SET);
    }
    // one record an element of each substructure (not of each use) and one
    // a general element
    int64_t registros = s_Datos.numElemsGeneral;
    // With 100 general elements and one substructure of 10 used 3 times, the model has 130
    // elements but this file only 110 records: 1320 bytes from version 1 on, 880 without a header.
    for (uint16_t i = 0; i < s_Datos.numSST; i++) registros += s_Datos.sst[i].numElems;
    (void)total;
    if (bien) bien = quedan(f, registros * (version >= 1 ? 12 : 8), "POS.V3D");
    if (bien) {
        for (uint16_t i = 0; i < s_Datos.numSST; i++) {
            elem_sst_t *e = &s_Datos.sst[i];
            // pos stays NULL for a substructure without elements, which elemento_cierra_ficheros
            // checks. Its turn takes no bytes from the file, so the next substructure's records
            // follow directly.
            if (e->numElems == 0) continue;
            e->pos = (elemento_pos_t *)mem_calloc(e->numElems, sizeof(elemento_pos_t));
            lee_pos_de(f, version, e->numElems, e->pos);
        }
        if (s_Datos.numElemsGeneral > 0) {
            s_Datos.pos = (elemento_pos_t *)mem_calloc(s_Datos.numElemsGeneral, sizeof(elemento_pos_t));
            lee_pos_de(f, version, s_Datos.numElemsGeneral, s_Datos.pos);
        }
    }
    lc_fclose(f);
    return bien;
}

static BOOL lee_usos(uint32_t usos)
{
    FILE *f = lc_fopen(ELEM_FICH_USOS, "rb", MODULO_FUENTE, __LINE__);
    BOOL bien = CIERTO;
    for (uint32_t j = 0; j < usos && bien; j++) {
        // The fixed start of a record is 2 + 2 + 1 bytes. What follows depends on the last of
        // them: three doubles and the slot, 28 bytes, for a moved use, or just the 4 of the slot.
        if (!(bien = quedan(f, 5, "USOS.V3D"))) break;
        const uint16_t sst = bin_lee_ushort(f);
        const uint16_t uso = bin_lee_ushort(f);
        const BYTE movido = bin_lee_byte(f);
        FR_ASERTO(sst > 0 && sst <= s_Datos.numSST);
        if (sst == 0 || sst > s_Datos.numSST) {
            bien = FALSO;
            break;
        }
        // Substructures are numbered from 1 in the file but uses from 0, hence the - 1 on one
        // index and not on the other.
        elem_sst_t *e = &s_Datos.sst[sst - 1];
        FR_ASERTO_TEXTO(uso < e->numUsos, "uso < s_Datos.sst[sst-1].numUsos");
        if (uso >= e->numUsos) {
            bien = FALSO;
            break;
        }
        elem_offset_t *o = &e->offset[uso];
        FR_ASERTO_TEXTO(o->definida == FALSO, "s_Datos.sst[sst-1].offset[uso].definida == FALSO");
        FR_ASERTO_TEXTO(o->ielem == ELEM_SIN_NUMERO, "s_Datos.sst[sst-1].offset[uso].ielem == ULONG_MAX");
        // The element mark is tested as well as definida because a use that is not moved leaves
        // definida at FALSO, and a second record for it would otherwise go unnoticed.
        if (o->definida || o->ielem != ELEM_SIN_NUMERO) {
            bien = FALSO;
            break;
        }
        if (movido == 'S') {
            if (!(bien = quedan(f, 28, "USOS.V3D"))) break;
            o->definida = CIERTO;
            o->x = bin_lee_double(f);
            o->y = bin_lee_double(f);
            o->z = bin_lee_double(f);
        } else {
            // Only a single use, or a use without elements, is expected to stay in place; a
            // displacement is what sets several uses of the same elements apart.
            FR_ASERTO_TEXTO(e->numUsos == 1 || e->numElems == 0,
                            "s_Datos.sst[sst-1].numUsos == 1 || s_Datos.sst[sst-1].numElems == 0");
            if (!(bien = quedan(f, 4, "USOS.V3D"))) break;
            o->definida = FALSO;
            o->x = o->y = o->z = 0.0;
        }
        const uint32_t ranura = bin_lee_ulong(f);
        // The stored slot leaves out the uses recorded before this one, and adding j gives each of
        // them one place. Slots 2 and 4 in the first two records become 2 and 5. The order of the
        // records is therefore part of the data.
        o->ielem = (uint32_t)((uint64_t)ranura + j);
    }
    lc_fclose(f);
    return bien;
}

// Gives each use the global number of its first element: every use B after
// a use A in the numbering moves on by A's elements less the one slot A
// held.  The updates count at once for the later comparisons.
static BOOL renumera(uint32_t total)
{
    // A use still marked as unread has no place in the numbering, and the comparisons below would
    // take the mark for a very high number.
    for (uint16_t s = 0; s < s_Datos.numSST; s++)
        for (uint16_t u = 0; u < s_Datos.sst[s].numUsos; u++) {
            FR_ASERTO_TEXTO(s_Datos.sst[s].offset[u].ielem != ELEM_SIN_NUMERO,
                            "s_Datos.sst[sst].offset[uso].ielem != ULONG_MAX");
            if (s_Datos.sst[s].offset[u].ielem == ELEM_SIN_NUMERO) return FALSO;
        }
    for (uint16_t sa = 0; sa < s_Datos.numSST; sa++)
        for (uint16_t ua = 0; ua < s_Datos.sst[sa].numUsos; ua++)
            for (uint16_t sb = 0; sb < s_Datos.numSST; sb++)
                for (uint16_t ub = 0; ub < s_Datos.sst[sb].numUsos; ub++) {
                    // Say A starts at 2 with 10 elements and B at 5 with 4. The pair (A, B) moves
                    // B to 5 + 10 - 1 = 14, and (B, A) leaves A at 2. A then covers 2 to 11, B
                    // covers 14 to 17, and general elements fill the gaps. A substructure without
                    // elements moves later uses back by one, hence the signed sum.
                    if (sa == sb && ua == ub) continue;
                    const elem_offset_t *a = &s_Datos.sst[sa].offset[ua];
                    elem_offset_t *b = &s_Datos.sst[sb].offset[ub];
                    if (b->ielem > a->ielem)
                        b->ielem = (uint32_t)((int64_t)b->ielem + (int64_t)s_Datos.sst[sa].numElems - 1);
                }
    // each use must lie inside the numbering, or its elements would be read
    // under numbers that do not exist
    for (uint16_t s = 0; s < s_Datos.numSST; s++)
        for (uint16_t u = 0; u < s_Datos.sst[s].numUsos; u++)
            if ((uint64_t)s_Datos.sst[s].offset[u].ielem + s_Datos.sst[s].numElems > total) {
                FR_ASERTO_TEXTO(FALSO, "USOS.V3D: uso fuera de la numeracion de los elementos");
                return FALSO;
            }
    return CIERTO;
}

uint32_t elemento_abre_ficheros(void)
{
    FR_ASERTO(s_abierto == FALSO);
    if (s_abierto) elemento_cierra_ficheros();
    memset(&s_Datos, 0, sizeof s_Datos);
    fr_lee_front(&s_front, FALSO, s_lee_sismo);
    s_Datos.numSST = s_front.NumSubEstructuras;
    uint32_t total = 0, usos = 0;
    BOOL bien = lee_nelem(&total, &usos);
    // A total of 0 means there are no records to read at all: each substructure has at least one
    // use, so any element in it would have counted.
    if (bien && total > 0) bien = lee_pos(total);
    if (bien && usos > 0) bien = lee_usos(usos);
    if (bien) bien = renumera(total);
    if (!bien) {
        // a damaged index: nothing is read from it
        libera_indice();
        total = 0;
    }
    s_fileDat = lc_fopen(ELEM_FICH_DAT, "rb", MODULO_FUENTE, __LINE__);
    // libera_indice has set numSST to 0 for a damaged index, so the substructure file is then left
    // unopened.
    if (s_Datos.numSST > 0) s_fileSst = lc_fopen(ELEM_FICH_SST, "rb", MODULO_FUENTE, __LINE__);
    s_tamDat = s_fileDat != NULL ? tam_fichero(s_fileDat) : 0;
    s_tamSst = s_fileSst != NULL ? tam_fichero(s_fileSst) : 0;
    fr_buffer_inicia(&s_buf);
    fr_buffer_crea(&s_buf, TAM_BUF_ELEMENTOS, 'L');
    s_abierto = CIERTO;
    return total;
}

void elemento_lee_limites(double limites[6])
{
    ASERTO_PUNTERO(limites);
    if (limites == NULL) return;
    // Clearing first gives the caller six zeros when the file is too short, never a mix of old and
    // new values.
    memset(limites, 0, 6 * sizeof(double));
    FILE *f = lc_fopen(ELEM_FICH_LIM, "rb", MODULO_FUENTE, __LINE__);
    if (quedan(f, 48, "LIM.V3D"))
        for (int i = 0; i < 6; i++) limites[i] = bin_lee_double(f);
    lc_fclose(f);
}

// ---- reading one element
// Loads the record into s_buf; FALSO, reported, when it does not lie in the
// file or does not fit the buffer.
static BOOL carga_registro(FILE *f, const elemento_pos_t *pos, const char *nombre)
{
    // The count stays at 0 until the whole record is in the buffer, so a failed load cannot leave
    // the previous element's bytes to be parsed.
    s_buf.bytes_leidos = 0;
    s_buf.posicion_lect = 0;
    FR_ASERTO_TEXTO(pos->longitud <= (uint32_t)s_buf.tam_buf_lect, "bytes_leer <= s_buf.tam_buf_lect");
    if (f == NULL || pos->longitud > (uint32_t)s_buf.tam_buf_lect) return FALSO;
    // The size measured at opening spares a seek to the end for each element. The end of the
    // record may equal it: 200 bytes at position 1000 fit a file of 1200.
    const int64_t tam = f == s_fileSst ? s_tamSst : s_tamDat;
    // one positioned read: the seek and the read of the record in one call
    if ((int64_t)pos->posicion + pos->longitud > tam || pos->posicion > INT32_MAX ||
        (pos->longitud > 0 &&
         pread(fileno(f), s_buf.buf_lect, pos->longitud, (off_t)pos->posicion) != (ssize_t)pos->longitud)) {
        char texto[160];
        snprintf(texto, sizeof texto, "%s no contiene el registro del elemento (byte %lu)", nombre,
                 (unsigned long)pos->posicion);
        FR_ASERTO_TEXTO(FALSO, texto);
        return FALSO;
    }
    s_buf.bytes_leidos = (int32_t)pos->longitud;
    return CIERTO;
}

// Finds which use of a substructure holds ielem, or else its place among the general elements,
// then loads, parses and copies the record. On CIERTO the caller owns elemento->datos and gives it
// back with elemento_libera.
BOOL elemento_lee(uint32_t ielem, elemento_t *elemento)
{
    ASERTO_PUNTERO(elemento);
    if (elemento == NULL) return FALSO;
    // Zeroed before the first check that can fail, so after FALSO datos is NULL and
    // elemento_libera has nothing to do.
    memset(elemento, 0, sizeof *elemento);
    FR_ASERTO(s_abierto);
    if (!s_abierto) return FALSO;
    fr_opciones_lectura_t op{};
    op.version = s_front.version;
    op.masas = s_front.NumVarDinam > 0;
    op.rotacion_coplanar = CIERTO;
    const elemento_pos_t *pos = NULL;
    const elem_offset_t *offset = NULL;
    FILE *f = NULL;
    const char *nombre = NULL;
    // Counts the elements of uses that end at or before ielem. With uses covering 2 to 11 and 14
    // to 17, element 13 has 10 of them before it and is general element 3.
    uint64_t anteriores = 0;
    for (uint16_t s = 0; s < s_Datos.numSST && pos == NULL; s++) {
        const elem_sst_t *e = &s_Datos.sst[s];
        for (uint16_t u = 0; u < e->numUsos; u++) {
            const uint64_t primero = e->offset[u].ielem;
            if (ielem >= primero && ielem < primero + e->numElems) {
                // All uses index the same records: element 16 in a use that starts at 14 is record
                // 2. A substructure without elements cannot match the range, so its NULL pos is
                // not reached.
                pos = &e->pos[ielem - primero];
                f = s_fileSst;
                nombre = "ELEMENTO.SST";
                op.numVarFront = s_frontSST[s].NumVar;
                op.numhip = s_frontSST[s].NumHip;
                if (e->numUsos > 1)
                    FR_ASERTO_TEXTO(e->offset[u].definida == CIERTO, "s_Datos.sst[sst].offset[uso].definida == CIERTO");
                if (e->offset[u].definida) offset = &e->offset[u];
                break;
            }
            if (ielem >= primero + e->numElems) anteriores += e->numElems;
        }
    }
    if (pos == NULL) {
        FR_ASERTO_TEXTO(ielem >= anteriores, "ielem >= elems_en_sst_anteriores");
        const uint64_t general = ielem - anteriores;
        FR_ASERTO_TEXTO(ielem >= anteriores && general < s_Datos.numElemsGeneral, "ielem < s_Datos.numElemsGeneral");
        // ielem is compared with anteriores as well because general is unsigned, and a negative
        // difference would have wrapped to a huge number.
        if (ielem < anteriores || general >= s_Datos.numElemsGeneral) return FALSO;
        pos = &s_Datos.pos[general];
        f = s_fileDat;
        nombre = "ELEMENTO.DAT";
        op.numVarFront = s_front.NumVar;
        op.numhip = s_front.NumHip;
    }
    if (!carga_registro(f, pos, nombre)) return FALSO;
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    fr_pon_elemento_actual(ielem);
    vars_locel_t *vars = fr_lee_elemento(&s_buf, &op, &d);
    BOOL bien = FALSO;
    const fr_tipo_elem_t *k = fr_es_codigo_tipo(d.tipo) ? fr_tipo_de_codigo(d.tipo) : NULL;
    if (k != NULL && d.registro != NULL) {
        elemento->ielem_front = pos->ielem_front;
        // The type is kept without its 0xFE00 base, so code 0xFE03 becomes 3; elemento_libera
        // rebuilds the code with FR_CODIGO_TIPO to find the same type entry.
        elemento->tipo = (uint32_t)(d.tipo - 0xFE00);
        elemento->datos = mem_calloc(1, k->tam_registro > 0 ? k->tam_registro : 1);
        // The caller's record has to be separate, because the parsed one is released below. Types
        // with their own copia use it; the others are copied byte by byte.
        if (k->copia != NULL) k->copia(elemento->datos, d.registro);
        else memcpy(elemento->datos, d.registro, k->tam_registro);
        // The displacement goes into the copy, after it is complete. The stored record describes
        // the substructure in its own place, and each use needs a different shift.
        if (offset != NULL && k->desplaza != NULL) k->desplaza(elemento->datos, offset->x, offset->y, offset->z);
        bien = CIERTO;
    } else {
        FR_ERROR_INTERNO("Tipo de elemento desconocido");
    }
    // Reached with a known or an unknown type, so the parsed data is released and the current
    // element reset on both paths.
    fr_libera_datos_elem(vars, &d);
    fr_pon_elemento_actual(-1);
    return bien;
}

void elemento_libera(elemento_t *elemento)
{
    if (elemento == NULL || elemento->datos == NULL) return;
    const fr_tipo_elem_t *k = elemento->tipo >= 1 && elemento->tipo <= FR_NUM_TIPOS
                                  ? fr_tipo_de_codigo(FR_CODIGO_TIPO(elemento->tipo))
                                  : NULL;
    // What the record itself owns is released before the block that holds the pointers to it. An
    // unknown type is reported, and only the block is freed.
    if (k == NULL) FR_ERROR_INTERNO("Tipo de elemento desconocido");
    else if (k->libera != NULL) k->libera(elemento->datos);
    mem_free(elemento->datos);
    // Makes a second call return at the first test instead of freeing the block again.
    elemento->datos = NULL;
}

void elemento_cierra_ficheros(void)
{
    FR_ASERTO(s_abierto);
    if (!s_abierto) return;
    fr_buffer_libera(&s_buf);
    if (s_fileDat != NULL) lc_fclose(s_fileDat);
    if (s_fileSst != NULL) lc_fclose(s_fileSst);
    s_fileDat = s_fileSst = NULL;
    for (uint16_t i = 0; s_Datos.sst != NULL && i < s_Datos.numSST; i++) {
        const elem_sst_t *e = &s_Datos.sst[i];
        if (e->numElems > 0) FR_ASERTO_TEXTO(e->pos != NULL, "s_Datos.sst[sst].pos != NULL");
        else FR_ASERTO_TEXTO(e->pos == NULL, "s_Datos.sst[sst].pos == NULL");
        FR_ASERTO_TEXTO(e->numUsos > 0, "s_Datos.sst[sst].numUsos > 0");
        FR_ASERTO_TEXTO(e->offset != NULL, "s_Datos.sst[sst].offset != NULL");
    }
    if (s_Datos.numElemsGeneral > 0) FR_ASERTO_TEXTO(s_Datos.pos != NULL, "s_Datos.pos != NULL");
    else FR_ASERTO_TEXTO(s_Datos.pos == NULL, "s_Datos.pos == NULL");
    libera_indice();
    if (s_frontSST != NULL) {
        // The count comes from s_front because libera_indice has just set s_Datos.numSST to 0;
        // s_front must therefore be released after this loop. If reading stopped early, the
        // remaining entries are still zeroed from mem_calloc.
        for (uint16_t i = 0; i < s_front.NumSubEstructuras; i++) fr_libera_front(&s_frontSST[i], NULL);
        mem_free(s_frontSST);
        s_frontSST = NULL;
    }
    fr_libera_front(&s_front, s_destruye_sismo);
    s_abierto = FALSO;
}

// ---- writing
// The file is written under the extension TM$ and renamed over the old one.
static FILE *abre_temporal(const char *nombre, std::string *temporal)
{
    *temporal = nombre;
    // Replaces the last three characters, so NELEM.V3D is written as NELEM.TM$. The name must end
    // in a three-letter extension.
    temporal->replace(temporal->size() - 3, 3, "TM$");
    return lc_fopen(temporal->c_str(), "wb", MODULO_FUENTE, __LINE__);
}

static void cierra_temporal(FILE *f, const char *nombre, const std::string &temporal)
{
    // The order matters: the data is flushed and the file closed before the old one is deleted,
    // and the deletion frees the name for the rename.
    fflush(f);
    lc_fclose(f);
    vdir_borra_fichero(nombre);
    vdir_renombra(temporal.c_str(), nombre);
}

// The bodies of the index files, on an open file.
static void graba_nelem(FILE *f, uint16_t numSST, const uint32_t *numElemsSST, uint32_t numElemsGeneral,
                        uint32_t numUsos)
{
    // A NULL list still writes one zero per substructure, which keeps the file at the length
    // lee_nelem requires.
    for (uint16_t i = 0; i < numSST; i++) bin_graba_ulong(numElemsSST != NULL ? numElemsSST[i] : 0, f);
    bin_graba_ulong(numElemsGeneral, f);
    bin_graba_ulong(numUsos, f);
}

static void graba_pos(FILE *f, uint32_t num, const elemento_pos_t *pos)
{
    // Files written here carry the header, so lee_pos reads them back with records of 12 bytes
    // including the front number. The records must come in its order: those of each substructure
    // first, then the general ones.
    bin_graba_long(ELEM_CABECERA_POS, f);
    bin_graba_ushort(Version_actual_filePos, f);
    for (uint32_t i = 0; pos != NULL && i < num; i++) {
        bin_graba_ulong(pos[i].ielem_front, f);
        bin_graba_ulong(pos[i].posicion, f);
        bin_graba_ulong(pos[i].longitud, f);
    }
}

static void graba_usos(FILE *f, uint32_t num, const elemento_uso_t *usos)
{
    for (uint32_t i = 0; usos != NULL && i < num; i++) {
        bin_graba_ushort(usos[i].sst, f);
        bin_graba_ushort(usos[i].uso, f);
        // A moved use takes 33 bytes and one in place 9, as the coordinates are left out after
        // 'N'; lee_usos chooses its length by this letter.
        bin_graba_byte(usos[i].movido ? 'S' : 'N', f);
        if (usos[i].movido) {
            bin_graba_double(usos[i].x, f);
            bin_graba_double(usos[i].y, f);
            bin_graba_double(usos[i].z, f);
        }
        bin_graba_ulong(usos[i].ranura, f);
    }
}

static void graba_limites(FILE *f, const double limites[6])
{
    for (int i = 0; i < 6; i++) bin_graba_double(limites[i], f);
}

// A file the caller's output set renames: written and flushed in place.
static FILE *abre_ruta(const char *ruta) { return lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__); }
static void cierra_ruta(FILE *f)
{
    fflush(f);
    lc_fclose(f);
}

void elemento_graba_nelem(uint16_t numSST, const uint32_t *numElemsSST, uint32_t numElemsGeneral,
                          uint32_t numUsos)
{
    if (numSST > 0) ASERTO_PUNTERO(numElemsSST);
    std::string t;
    FILE *f = abre_temporal(ELEM_FICH_NELEM, &t);
    graba_nelem(f, numSST, numElemsSST, numElemsGeneral, numUsos);
    cierra_temporal(f, ELEM_FICH_NELEM, t);
}

void elemento_graba_pos(uint32_t num, const elemento_pos_t *pos)
{
    if (num > 0) ASERTO_PUNTERO(pos);
    std::string t;
    FILE *f = abre_temporal(ELEM_FICH_POS, &t);
    graba_pos(f, num, pos);
    cierra_temporal(f, ELEM_FICH_POS, t);
}

void elemento_graba_usos(uint32_t num, const elemento_uso_t *usos)
{
    if (num > 0) ASERTO_PUNTERO(usos);
    std::string t;
    FILE *f = abre_temporal(ELEM_FICH_USOS, &t);
    graba_usos(f, num, usos);
    cierra_temporal(f, ELEM_FICH_USOS, t);
}

void elemento_graba_limites(const double limites[6])
{
    ASERTO_PUNTERO(limites);
    // Leaves before the temporary file is opened, so the existing limits file stays as it was.
    if (limites == NULL) return;
    std::string t;
    FILE *f = abre_temporal(ELEM_FICH_LIM, &t);
    graba_limites(f, limites);
    cierra_temporal(f, ELEM_FICH_LIM, t);
}

// Writes the same body as elemento_graba_nelem but straight to ruta, with no temporary name;
// putting the file in its final place is left to the caller.
void elemento_graba_nelem_en(const char *ruta, uint16_t numSST, const uint32_t *numElemsSST,
                             uint32_t numElemsGeneral, uint32_t numUsos)
{
    ASERTO_PUNTERO(ruta);
    if (numSST > 0) ASERTO_PUNTERO(numElemsSST);
    FILE *f = abre_ruta(ruta);
    graba_nelem(f, numSST, numElemsSST, numElemsGeneral, numUsos);
    cierra_ruta(f);
}

void elemento_graba_pos_en(const char *ruta, uint32_t num, const elemento_pos_t *pos)
{
    ASERTO_PUNTERO(ruta);
    if (num > 0) ASERTO_PUNTERO(pos);
    FILE *f = abre_ruta(ruta);
    graba_pos(f, num, pos);
    cierra_ruta(f);
}

void elemento_graba_usos_en(const char *ruta, uint32_t num, const elemento_uso_t *usos)
{
    ASERTO_PUNTERO(ruta);
    if (num > 0) ASERTO_PUNTERO(usos);
    FILE *f = abre_ruta(ruta);
    graba_usos(f, num, usos);
    cierra_ruta(f);
}

void elemento_graba_limites_en(const char *ruta, const double limites[6])
{
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(limites);
    if (limites == NULL) return;
    FILE *f = abre_ruta(ruta);
    graba_limites(f, limites);
    cierra_ruta(f);
}

// Appends one element record at the current position of fichero and reports where it went, for the
// index that elemento_graba_pos writes later. ielem_front is not touched, so the caller fills it
// in.
BOOL elemento_graba_registro(FILE *fichero, const vars_locel_t *vars, const datos_elem_t *datos, uint16_t numhip,
                             BOOL masas, elemento_pos_t *pos)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    // one write block for every record written (module state, made once)
    static fr_buffer_t s_escr;
    // The NULL pointer marks the first call. The block is kept between calls and shared by them,
    // so two records cannot be built at the same time.
    if (s_escr.buf_escr == NULL) {
        fr_buffer_inicia(&s_escr);
        fr_buffer_crea(&s_escr, FR_TAM_REGISTRO_MAX, 'E');
    }
    fr_buffer_t &b = s_escr;
    // Count and checksum start from 0 for each record; left over, they would mix the previous
    // element into this one.
    b.bytes_escr = 0;
    b.checksum_escr = 0;
    const int32_t tam = fr_graba_elemento(&b, vars, datos, numhip, masas);
    if (tam > 0 && pos != NULL) {
        // The position is taken before the write, when it is still the start of the record. If
        // nothing was produced, pos keeps its old contents and the function returns FALSO.
        pos->posicion = (uint32_t)lc_ftell(fichero);
        pos->longitud = (uint32_t)tam;
    }
    if (tam > 0) lc_fwrite(b.buf_escr, 1, (size_t)b.bytes_escr, fichero, MODULO_FUENTE, __LINE__);
    b.bytes_escr = 0;
    b.checksum_escr = 0;
    return tam > 0;
}
