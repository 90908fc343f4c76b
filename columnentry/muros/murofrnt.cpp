// murofrnt.cpp - the wall model for the solver (see murofrnt.h).
//
// The file is read into memory and parsed by a cursor that checks every
// value against the bytes still there; the records are built as it goes and
// hung at once on their owner, so that a refusal frees the partial model
// with murofrnt_libera and leaves nothing behind.
#define MODULO_FUENTE "murofrnt (ARMADO2D)"
#include "murofrnt.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "empujter.h"
#include "plano2d.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// ---------------------------------------------------------------- the cursor

struct lectura_t {
    const unsigned char *d;
    size_t tam;
    // Only crudo moves p, and only by bytes it has just checked, so p <= tam holds throughout.
    size_t p = 0;
    bool debug = false;
    const char *fallo = NULL;   // what failed first
    // Offset at the moment of the first fault. A read that does not fit leaves p where it was, so
    // this is where that read began; a wrong letter or an out-of-range value has already been
    // consumed, so the offset lies just past it.
    size_t donde = 0;

    bool bien() const { return fallo == NULL; }
    // Only the first fault is kept. Later reads on a failed cursor call this again, and without
    // the test they would replace the real cause with "fin del fichero".
    void falla(const char *que)
    {
        if (fallo == NULL) {
            fallo = que;
            donde = p;
        }
    }
    // The unsigned subtraction cannot wrap, because p never passes tam. Comparing a wanted size
    // with this, rather than adding it to p, also avoids overflow for huge sizes.
    size_t quedan() const { return tam - p; }
    // All bytes are taken through here. After any fault it consumes nothing and fills the
    // destination with zeros, so callers may go on through a whole record without testing each
    // value: counts come out as 0, flags as FALSO, and the loops end.
    bool crudo(void *dest, size_t n)
    {
        if (!bien() || n > quedan()) {
            falla("fin del fichero");
            if (dest != NULL) memset(dest, 0, n);
            return false;
        }
        if (dest != NULL) memcpy(dest, d + p, n);
        p += n;
        return true;
    }
    // Consumes a byte only in debug mode. A u16 holding 6 is stored as 'u' 06 00 in a debug file
    // and as 06 00 otherwise; a different letter is a fault, which shows that the reader and the
    // file have gone out of step.
    void letra(char l)
    {
        if (!debug || !bien()) return;
        unsigned char c = 0;
        if (crudo(&c, 1) && c != (unsigned char)l) falla("tipo de dato");
    }
    // n must not exceed 4, the size of the buffer. The bytes are stored lowest first, so the loop
    // starts from the last one: 34 12 gives 0x12, then 0x12 << 8 | 0x34 = 0x1234, whatever the
    // byte order of the machine.
    uint64_t entero(char l, size_t n)
    {
        letra(l);
        unsigned char b[4] = {0, 0, 0, 0};
        if (!crudo(b, n)) return 0;
        uint64_t v = 0;
        for (size_t i = n; i-- > 0;) v = (v << 8) | b[i];
        return v;
    }
    uint16_t u16() { return (uint16_t)entero('u', 2); }
    uint32_t u32() { return (uint32_t)entero('u', 4); }
    // Goes through uint32_t so that the 32 stored bits are taken as a signed value: FF FF FF FF
    // reads as -1.
    int32_t l32() { return (int32_t)(uint32_t)entero('l', 4); }
    uint8_t byte() { return (uint8_t)entero('b', 1); }
    // Stricter than C truth: a stored 2 is a fault rather than CIERTO, since it usually means the
    // cursor is not standing on a flag.
    BOOL booleano()
    {
        const uint8_t b = byte();
        if (b > 1) falla("BOOL");
        return b == 1 ? CIERTO : FALSO;
    }
    // The eight bytes are copied straight into a double, so the file's layout must be that of the
    // machine. After a fault crudo has zeroed v and the answer is 0.0.
    double real()
    {
        letra('d');
        double v = 0.0;
        crudo(&v, 8);
        return v;
    }
    // One letter covers both coordinates, so a point takes 16 bytes, or 17 in debug mode; two
    // calls to real() would expect a second letter. tam_punto2d counts it the same way.
    void punto(double *x, double *y)
    {
        letra('p');
        crudo(x, 8);
        crudo(y, 8);
    }
    // A string has a two-byte length, lowest byte first, and no letter even in debug mode. Answers
    // NULL only after a fault; a zero length gives an allocated string of one terminator. The
    // caller owns the result.
    char *cadena()
    {
        unsigned char b[2] = {0, 0};
        if (!crudo(b, 2)) return NULL;
        const size_t l = (size_t)b[0] | ((size_t)b[1] << 8);
        // Checked before allocating, so a false length reserves nothing.
        if (l > quedan()) {
            falla("longitud de cadena");
            return NULL;
        }
        // The extra zeroed byte is the terminator, which the file does not store.
        char *c = (char *)mem_calloc(1, l + 1);
        crudo(c, l);
        return c;
    }
    // A count of records that take at least `minimo` bytes each.
    uint32_t cuenta(uint64_t minimo, const char *que)
    {
        const uint32_t n = u32();
        // The product is taken in 64 bits: a count of 0xFFFFFFFF times 16 would wrap in 32 bits
        // and pass. With 40 bytes left, a count of 3 plain 2D points needs 48 and is refused
        // before any record is built. This bounds the loops and allocations that follow by the
        // size of the input.
        if (bien() && (uint64_t)n * minimo > quedan()) falla(que);
        return bien() ? n : 0;
    }
    // The minimum sizes must go through this, since a debug file spends one more byte on each
    // lettered value.
    size_t t(size_t n) const { return n + (debug ? 1 : 0); }   // a value with its letter
};

// Smallest stored sizes, for the count checks.
size_t tam_vertice(const lectura_t &r) { return 6 * r.t(8) + 6 * r.t(4) + r.t(1) + r.t(8); }
size_t tam_punto2d(const lectura_t &r) { return r.t(16); }

// Answers an array even after a fault, then possibly empty, so the field it is stored in is not
// left NULL.
array_t *lee_puntos2d(lectura_t &r)
{
    const uint32_t n = r.cuenta(tam_punto2d(r), "puntos");
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < n && r.bien(); i++) {
        double x = 0, y = 0;
        r.punto(&x, &y);
        arr_AnyadirPunto2D(a, x, y);
    }
    return a;
}

array_t *lee_puntos3d(lectura_t &r)
{
    const uint32_t n = r.cuenta(3 * r.t(8), "puntos");
    array_t *a = arr_Crear(0, elem_PUNTO3D, 0);
    for (uint32_t i = 0; i < n && r.bien(); i++) {
        // The three reads are separate initialisers, which C++ runs from left to right. Written as
        // arguments of the call below, their order would be unspecified and the coordinates could
        // be swapped.
        const double x = r.real(), y = r.real(), z = r.real();
        arr_AnyadirPunto3D(a, x, y, z);
    }
    return a;
}

// Reads exactly the bytes that tam_vertice counts: 81 plain (48 + 24 + 1 + 8) or 95 in debug mode.
// A field added here must be added there too, or the count checks no longer match the record.
void lee_vertice(lectura_t &r, vertice_frnt *v)
{
    v->x = r.real();
    v->y = r.real();
    v->z = r.real();
    // Stored as unsigned values, so the letter expected is 'u', but kept signed.
    for (int k = 0; k < 6; k++) v->gdl[k] = (int32_t)r.u32();
    v->dx = r.real();
    v->dy = r.real();
    v->dz = r.real();
    v->marca = r.booleano();
    v->modulo_balasto = r.real();
}

// The stored asigCCE block (asigcce.h), with its reader's checks.
asigCCE_t *lee_asigcce(lectura_t &r)
{
    const signed char primero = (signed char)r.byte();
    bool con_version = false;
    signed char n = primero;
    // The first byte has two meanings. If it equals VERSION_ACTUAL_CCE, the count is in the next
    // byte and each case carries a u16 hipFront; otherwise it is itself the count, and hipFront is
    // set to 0.
    if (primero == VERSION_ACTUAL_CCE) {
        con_version = true;
        n = (signed char)r.byte();
    }
    if (n < 0 || n > MAX_CCE) r.falla("casos de combinacion");
    // Leaves before anything is allocated, so NULL here always goes with a fault in the cursor,
    // and a count outside 0..MAX_CCE never reaches the loop.
    if (!r.bien()) return NULL;
    asigCCE_t *a = asigcce_crea(0);
    a->numCCE = n;
    for (int i = 0; i < n && r.bien(); i++) {
        const signed char tipo = (signed char)r.byte();
        // The types accepted run from -2 to 4, both included.
        if (tipo < -2 || tipo > 4) r.falla("tipo de caso de combinacion");
        a->tipoCCE[i] = r.bien() ? tipo : -1;   // the record stays one its freer accepts
        a->hipFront[i] = con_version ? r.u16() : 0;
    }
    return a;
}

// The earth-pressure list (empujter.h), with its reader's checks; the
// definitions are appended to lista as they are read.
void lee_situacion(lectura_t &r, uint16_t numCCE, situacion_t *s)
{
    // The four flags come together, ahead of all the values, and each group of values is present
    // only when its flag is set. Reading a group unconditionally would shift everything behind it.
    s->indCCE = r.u16();
    // indCCE counts from 0: with one combination set only 0 passes.
    if (r.bien() && s->indCCE >= numCCE) r.falla("caso de un empuje");
    s->conRoca = r.booleano();
    s->conRelleno = r.booleano();
    s->conFreatico = r.booleano();
    s->conSobrecarga = r.booleano();
    if (s->conRoca) s->cotaRoca = r.real();
    if (s->conRelleno) {
        s->cotaRelleno = r.real();
        s->porcentajeEvacuacionDrenaje = r.real();
        s->densidadAparente = r.real();
        s->densidadSumergida = r.real();
        s->anguloRozamientoInternoGrados = r.real();
    }
    if (s->conFreatico) s->cotaFreatico = r.real();
    if (s->conSobrecarga) s->sobrecarga = r.real();
}

void lee_empujes(lectura_t &r, uint16_t numCCE, array_t *lista)
{
    if (r.u16() > VERSION_ACTUAL_EMPTER) r.falla("version de los empujes");
    // The least a pressure takes: the string's length, dosSituaciones, and one situation with no
    // optional group, 2 + 1 + 2 + 4 = 9 bytes plain. The second situation is left out because it
    // may be absent.
    const uint32_t n = r.cuenta(2 + r.t(1) + r.t(2) + 4 * r.t(1), "empujes");
    for (uint32_t i = 0; i < n && r.bien(); i++) {
        empuje_terreno_t *e = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
        arr_AnyadirPuntero(lista, e);
        e->nombre = r.cadena();
        if (e->nombre == NULL) e->nombre = cad_duplica("");
        e->dosSituaciones = r.booleano();
        e->situacion1 = empter_crea_situacion(numCCE);
        lee_situacion(r, numCCE, e->situacion1);
        if (e->dosSituaciones) {
            e->situacion2 = empter_crea_situacion(numCCE);
            lee_situacion(r, numCCE, e->situacion2);
        }
    }
}

// EMPMU_NINGUNO marks a face without pressure and passes even when the list is empty; other values
// must be positions in the list.
bool indice_valido(uint32_t ind, uint32_t n) { return ind == EMPMU_NINGUNO || ind < n; }

// Always answers an object, faulty input included, so the owner has something to free. The list of
// pressures must already be complete, because both face indices are checked against its length.
empujes_muro *lee_empmu(lectura_t &r, const array_t *empujes)
{
    const uint16_t version = r.u16();
    if (version > VERSION_ACTUAL_EMPUJES) r.falla("version de los empujes del muro");
    empujes_muro *e = empmu_crea();
    // Version 0 stores nothing after its number; the indices then keep the values empmu_crea gave
    // them.
    if (version == 0 || !r.bien()) return e;
    e->indEmpujeIzq = r.u32();
    e->indEmpujeDer = r.u32();
    const uint32_t n = arr_GetNumElementos(empujes);
    if (r.bien() && (!indice_valido(e->indEmpujeIzq, n) || !indice_valido(e->indEmpujeDer, n)))
        r.falla("empuje de una cara");
    return e;
}

void destruye(array_t *a)
{
    if (a != NULL) arr_Destruir(a);
}

void libera_vertice(void *v) { mem_free(v); }
// The three vertices lie inside the triangle itself, so one free is enough; the vertices of a
// contour are separate allocations.
void libera_triangulo(void *t) { mem_free(t); }

void libera_contorno_contenedor(void *c)
{
    contorno_contenedor *k = (contorno_contenedor *)c;
    destruye(k->puntos3d);
    destruye(k->puntos);
    mem_free(k);
}

void libera_contorno_muro(void *c)
{
    contorno_muro *k = (contorno_muro *)c;
    if (k->vertices != NULL) arr_DestruirPunteros(k->vertices, libera_vertice);
    destruye(k->puntos);
    mem_free(k);
}

// The back pointer to the container is left alone: the container owns the piece and is the one
// freeing it.
void libera_muro(void *m)
{
    muro_frnt *muro = (muro_frnt *)m;
    if (muro->datos != NULL) {
        if (muro->datos->empujes != NULL) empmu_libera(muro->datos->empujes);
        mem_free(muro->datos);
    }
    if (muro->contornos != NULL) arr_DestruirPunteros(muro->contornos, libera_contorno_muro);
    if (muro->triangulos != NULL) arr_DestruirPunteros(muro->triangulos, libera_triangulo);
    mem_free(muro);
}

void libera_contenedor(void *c)
{
    contenedor *k = (contenedor *)c;
    cad_libera(k->nombre);
    if (k->contornos != NULL) arr_DestruirPunteros(k->contornos, libera_contorno_contenedor);
    if (k->muros != NULL) arr_DestruirPunteros(k->muros, libera_muro);
    mem_free(k);
}

void lee_muro(lectura_t &r, uint16_t version, const lista_murofrnt *lista, muro_frnt *muro)
{
    // Fields a version does not store must not be read, only given a value; here planta keeps the
    // 0 from the zeroed allocation.
    if (version >= 3) muro->planta = r.u16();
    datos_muro_frnt *d = (datos_muro_frnt *)mem_calloc(1, sizeof(datos_muro_frnt));
    muro->datos = d;
    d->tipo = version >= 5 ? (int32_t)r.u16() : MURO_HA_SOTANO;
    d->espesorIzq = r.real();
    d->espesorDer = r.real();
    d->indHormigon = r.u16();
    d->dato_adicional = r.real();
    // Before version 2 an object is created as well, so datos->empujes exists for every version.
    d->empujes = version >= 2 ? lee_empmu(r, lista->empujes) : empmu_crea();

    const size_t tv = tam_vertice(r);
    // Two u32 counts, of vertices and of points, are the least a contour holds. Their debug
    // letters are not counted, which only makes the check looser.
    const uint32_t nc = r.cuenta(4 + 4, "contornos de un tramo");
    for (uint32_t i = 0; i < nc && r.bien(); i++) {
        contorno_muro *k = (contorno_muro *)mem_calloc(1, sizeof(contorno_muro));
        arr_AnyadirPuntero(muro->contornos, k);
        k->vertices = arr_Crear(0, elem_PUNTERO, 0);
        const uint32_t nv = r.cuenta(tv, "vertices");
        for (uint32_t j = 0; j < nv && r.bien(); j++) {
            vertice_frnt *v = (vertice_frnt *)mem_calloc(1, sizeof(vertice_frnt));
            arr_AnyadirPuntero(k->vertices, v);
            lee_vertice(r, v);
        }
        k->puntos = lee_puntos2d(r);
    }

    // In plain mode 3 * 81 + 6 * 16 + 2 + 4 = 345 bytes, an exact size, since a triangle has no
    // optional or variable part.
    const size_t tt = 3 * tv + 6 * tam_punto2d(r) + r.t(2) + r.t(4);
    const uint32_t nt = r.cuenta(tt, "triangulos");
    for (uint32_t i = 0; i < nt && r.bien(); i++) {
        triangulo *t = (triangulo *)mem_calloc(1, sizeof(triangulo));
        arr_AnyadirPuntero(muro->triangulos, t);
        for (int c = 0; c < 3; c++) lee_vertice(r, &t->vertices[c]);
        r.punto(&t->x1, &t->y1);
        r.punto(&t->x2, &t->y2);
        r.punto(&t->x3, &t->y3);
        for (int c = 0; c < 3; c++) r.punto(&t->puntos_aux[c][0], &t->puntos_aux[c][1]);
        t->codigo = r.u16();
        t->pos_esfuerzos = r.l32();
        if (r.bien() && t->pos_esfuerzos < 0) r.falla("posicion de esfuerzos negativa");
    }
}

// Expects k with its two lists already created, and the pressures of lista already read, because
// the pieces refer to them.
void lee_contenedor(lectura_t &r, uint16_t version, const lista_murofrnt *lista, contenedor *k)
{
    k->id = r.u16();
    k->nombre = version >= 4 ? r.cadena() : NULL;
    // Serves both versions before 4 and a name that could not be read, so nombre is never NULL
    // when the container is freed or used.
    if (k->nombre == NULL) k->nombre = cad_duplica("sin identificar");
    const uint32_t nc = r.cuenta(8, "contornos de un muro");
    for (uint32_t i = 0; i < nc && r.bien(); i++) {
        contorno_contenedor *c = (contorno_contenedor *)mem_calloc(1, sizeof(contorno_contenedor));
        arr_AnyadirPuntero(k->contornos, c);
        c->puntos3d = lee_puntos3d(r);
        c->puntos = lee_puntos2d(r);
    }
    const uint32_t nm = r.cuenta(4 * r.t(8) + r.t(2) + 8, "tramos de un muro");
    // Refused here rather than left to fallo_consistencia, so that the warning gives the byte of
    // the count.
    if (r.bien() && nm == 0) r.falla("numMuros > 0");
    for (uint32_t i = 0; i < nm && r.bien(); i++) {
        muro_frnt *m = (muro_frnt *)mem_calloc(1, sizeof(muro_frnt));
        // The back pointer and both lists are in place before the piece is hung on the container,
        // so whoever walks or frees it finds them.
        m->contenedor = k;
        m->contornos = arr_Crear(0, elem_PUNTERO, 0);
        m->triangulos = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(k->muros, m);
        lee_muro(r, version, lista, m);
    }
}

// The first broken invariant, NULL when the model is sound.
const char *fallo_consistencia(const lista_murofrnt *lista)
{
    // Comes first because callers use asigCCE->numCCE once this function has answered NULL. A
    // count of 0 is accepted.
    if (lista->asigCCE == NULL || lista->asigCCE->numCCE < 0 || lista->asigCCE->numCCE > MAX_CCE)
        return "lista->asigCCE";
    if (lista->opcMurFab == NULL) return "lista->opcMurFab != NULL";
    if (arr_GetNumElementos(lista->contenedores) == 0) return "arr_GetNumElementos(lista->contenedores) > 0";
    for (uint32_t i = 0; i < arr_GetNumElementos(lista->contenedores); i++) {
        const contenedor *k = (const contenedor *)arr_GetPuntero(lista->contenedores, i);
        // murofrnt_plano_contenedor takes contour 0 without testing, and relies on this.
        if (arr_GetNumElementos(k->contornos) == 0) return "arr_GetNumElementos(contenedor->contornos) > 0";
        if (arr_GetNumElementos(k->muros) == 0) return "arr_GetNumElementos(contenedor->muros) > 0";
        for (uint32_t j = 0; j < arr_GetNumElementos(k->muros); j++) {
            const muro_frnt *m = (const muro_frnt *)arr_GetPuntero(k->muros, j);
            // Triangles are not required: a piece with contours and no triangles passes.
            if (arr_GetNumElementos(m->contornos) == 0) return "arr_GetNumElementos(muro->contornos) > 0";
            for (uint32_t c = 0; c < arr_GetNumElementos(m->contornos); c++) {
                const contorno_muro *cont = (const contorno_muro *)arr_GetPuntero(m->contornos, c);
                if (arr_GetNumElementos(cont->vertices) == 0) return "arr_GetNumElementos(cont->vertices) > 0";
                for (uint32_t v = 0; v < arr_GetNumElementos(cont->vertices); v++) {
                    const vertice_frnt *vert = (const vertice_frnt *)arr_GetPuntero(cont->vertices, v);
                    if (vert->marca && vert->modulo_balasto != 0.) return "vert->modulo_balasto == 0.";
                }
            }
        }
    }
    return NULL;
}

// The bounds check behind the queries by position. UINT32_MAX, the "not found" of
// murofrnt_pos_contenedor, also ends as NULL here, so the two can be chained.
const contenedor *contenedor_en(const lista_murofrnt *lista, uint32_t pos)
{
    if (lista == NULL || pos >= arr_GetNumElementos(lista->contenedores)) return NULL;
    return (const contenedor *)arr_GetPuntero(lista->contenedores, pos);
}

// Callback handed to plano2d_orienta, which reads the contour's points through it; no context is
// needed, hence the check that datos is NULL.
void punto3d_contorno(const array_t *puntos, uint32_t i, void *datos, double *x, double *y, double *z)
{
    ASERTO_TEXTO(datos == NULL, "datos == NULL");
    arr_GetPunto3D(puntos, i, x, y, z);
}

}   // namespace

// ---------------------------------------------------------------- the model

lista_murofrnt *murofrnt_crea(void)
{
    // The remaining pointers start as NULL, so a new model can be freed at once but does not pass
    // murofrnt_comprueba until asigCCE, opcMurFab and the containers are filled in.
    lista_murofrnt *l = (lista_murofrnt *)mem_calloc(1, sizeof(lista_murofrnt));
    l->contenedores = arr_Crear(0, elem_PUNTERO, 0);
    return l;
}

// Takes a model at any stage of reading, which is why each member is tested before it is released.
void murofrnt_libera(lista_murofrnt *lista)
{
    if (lista == NULL) return;
    if (lista->asigCCE != NULL) asigcce_libera(lista->asigCCE);
    if (lista->empujes != NULL) empter_libera_lista(lista->empujes);
    if (lista->opcMurFab != NULL) opmurfab_libera(lista->opcMurFab);
    if (lista->contenedores != NULL) arr_DestruirPunteros(lista->contenedores, libera_contenedor);
    mem_free(lista);
}

BOOL murofrnt_comprueba(const lista_murofrnt *lista)
{
    ASERTO_PUNTERO(lista);
    if (lista == NULL) return FALSO;
    const char *fallo = fallo_consistencia(lista);
    if (fallo != NULL) {
        ASERTO_TEXTO(FALSO, fallo);
        return FALSO;
    }
    // Must follow the consistency check, which has established that asigCCE exists and that its
    // count is in range before it is used here.
    if (lista->empujes != NULL && !empter_comprueba_lista(lista->empujes, (uint16_t)lista->asigCCE->numCCE))
        return FALSO;
    return CIERTO;
}

lista_murofrnt *murofrnt_lee_memoria(const unsigned char *datos, size_t tam, const char *nombre)
{
    lectura_t r{datos, tam};
    const uint8_t modo = (uint8_t)r.entero('b', 1);   // the debug byte carries no letter
    if (r.bien() && modo > 1) r.falla("modo de depuracion");
    // Set only after the mode byte is read; from here on each lettered value is expected with its
    // letter.
    r.debug = modo == 1;
    const uint16_t version = r.u16();
    if (r.bien() && version > MUROFRNT_VERSION) r.falla("*version <= version_actual");
    // The signature is a string and so has no letter; it reads alike in both modes.
    char *firma = r.bien() ? r.cadena() : NULL;
    if (r.bien() && (firma == NULL || strcmp(firma, MUROFRNT_FIRMA) != 0)) r.falla("firma");
    if (firma != NULL) cad_libera(firma);
    char *titulo = r.bien() ? r.cadena() : NULL;   // not kept
    if (titulo != NULL) cad_libera(titulo);

    // Built even when the header was faulty: the reads below then yield zeros, and every refusal
    // leaves through the single exit at the end.
    lista_murofrnt *l = murofrnt_crea();
    l->preprocesado = r.booleano();
    if (version <= 1) {
        l->asigCCE = asigcce_crea(1);
    } else if (version <= 5) {
        const uint16_t n = r.u16();
        if (r.bien() && n > MAX_CCE) r.falla("casos de combinacion");
        // After a fault the count may be out of range, so a set of 0 is created instead of passing
        // it on.
        l->asigCCE = asigcce_crea(r.bien() ? n : 0);
    } else {
        l->asigCCE = lee_asigcce(r);
    }
    l->empujes = arr_Crear(0, elem_PUNTERO, 0);
    // The test of bien() also protects the dereference: lee_asigcce answers NULL only after a
    // fault.
    if (version >= 2 && r.bien()) lee_empujes(r, (uint16_t)l->asigCCE->numCCE, l->empujes);
    if (version >= 5) {
        l->norma = (int32_t)r.u16();
        if (r.bien() && l->norma <= 0) r.falla("norma");
        if (r.u16() > Version_actual_Muros) r.falla("version de las opciones de fabrica");
        if (r.bien()) {
            // The defaults of the code come first and the four stored values overwrite them; in
            // the other order the file's values would be lost. Options the file does not store
            // keep the default.
            l->opcMurFab = opmurfab_lee_defecto(l->norma);
            l->opcMurFab->modulo_elasticidad = r.real();
            l->opcMurFab->coef_poisson = r.real();
            l->opcMurFab->peso_especifico = r.real();
            l->opcMurFab->tension_calculo = r.real();
        }
    } else if (r.bien()) {
        // Older files do not name a code, so the same file can give different options on
        // installations set to different codes.
        l->norma = Internacional.norma;
        l->opcMurFab = opmurfab_lee_defecto(l->norma);
    }

    // The least a container takes: its id and the two counts, of contours and of pieces.
    const uint32_t n = r.cuenta(r.t(2) + 8, "muros");
    if (r.bien() && n == 0) r.falla("numContenedores > 0");
    for (uint32_t i = 0; i < n && r.bien(); i++) {
        contenedor *k = (contenedor *)mem_calloc(1, sizeof(contenedor));
        k->contornos = arr_Crear(0, elem_PUNTERO, 0);
        k->muros = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(l->contenedores, k);
        lee_contenedor(r, version, l, k);
    }
    // Comes after the containers in the file, so it can be read only once they have all been
    // consumed.
    if (version >= 1) l->numvar = r.u32();

    // Run only on a model read to the end; on a partial one it would report a consequence instead
    // of the first fault. An inconsistency belongs to no single byte, so the warning then gives
    // the file's size.
    const char *inconsistente = r.bien() ? fallo_consistencia(l) : NULL;
    if (!r.bien() || inconsistente != NULL) {
        aviso_interno("El fichero de muros %s no es valido (%s, byte %lu): no se lee", FALSO,
                      nombre != NULL ? nombre : "", r.bien() ? inconsistente : r.fallo,
                      (unsigned long)(r.bien() ? tam : r.donde));
        murofrnt_libera(l);
        return NULL;
    }
    return l;
}

lista_murofrnt *murofrnt_lee(const char *nomfich)
{
    ASERTO_PUNTERO(nomfich);
    FILE *f = lc_fopen(nomfich, "rb", MODULO_FUENTE, __LINE__);   // a missing file stops here
    std::vector<unsigned char> d;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) d.insert(d.end(), buf, buf + n);
    lc_fclose(f);
    // An empty file arrives with size 0: the first read fails before touching the pointer, and the
    // file is refused at byte 0.
    return murofrnt_lee_memoria(d.data(), d.size(), nomfich);
}

// ---------------------------------------------------------------- queries

uint32_t murofrnt_num_contenedores(const lista_murofrnt *lista)
{
    return lista != NULL ? arr_GetNumElementos(lista->contenedores) : 0;
}

uint32_t murofrnt_pos_contenedor(const lista_murofrnt *lista, uint16_t id)
{
    // UINT32_MAX means "not found yet" and also keeps the loop going, so with repeated ids the
    // first container wins.
    uint32_t pos = UINT32_MAX;
    for (uint32_t i = 0; i < murofrnt_num_contenedores(lista) && pos == UINT32_MAX; i++)
        if (contenedor_en(lista, i)->id == id) pos = i;
    ASERTO_TEXTO(pos != UINT32_MAX, "pos != ULONG_MAX");
    return pos;
}

uint16_t murofrnt_id_contenedor(const lista_murofrnt *lista, uint32_t pos)
{
    const contenedor *k = contenedor_en(lista, pos);
    ASERTO_PUNTERO(k);
    // The 0 for a bad position can also be a real id, so the caller should check the position
    // first.
    return k != NULL ? k->id : 0;
}

uint32_t murofrnt_num_muros(const lista_murofrnt *lista, uint32_t pos)
{
    const contenedor *k = contenedor_en(lista, pos);
    ASERTO_PUNTERO(k);
    return k != NULL ? arr_GetNumElementos(k->muros) : 0;
}

// With one argument this counts containers; the overload that also takes a position counts the
// pieces of one container.
uint32_t murofrnt_num_muros(const lista_murofrnt *lista)
{
    ASERTO_PUNTERO(lista);
    return murofrnt_num_contenedores(lista);
}

uint16_t murofrnt_ref_muro(const lista_murofrnt *lista, uint32_t i)
{
    ASERTO_PUNTERO(lista);
    return lista != NULL ? murofrnt_id_contenedor(lista, i) : 0;
}

uint32_t murofrnt_num_niveles(const lista_murofrnt *lista, uint32_t i)
{
    ASERTO_PUNTERO(lista);
    return lista != NULL ? murofrnt_num_muros(lista, i) : 0;
}

array_t *murofrnt_contornos_contenedor(const contenedor *contenedor)
{
    // Element i is a copy of contour i, independent of the model, so it may outlive it; release it
    // with murofrnt_libera_contornos.
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(contenedor->contornos); i++) {
        const contorno_contenedor *c = (const contorno_contenedor *)arr_GetPuntero(contenedor->contornos, i);
        arr_AnyadirPuntero(r, arr_Copiar(c->puntos));
    }
    return r;
}

array_t *murofrnt_contornos_muros(const contenedor *contenedor)
{
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(contenedor->muros); i++) {
        const muro_frnt *m = (const muro_frnt *)arr_GetPuntero(contenedor->muros, i);
        array_t *uno = arr_Crear(0, elem_PUNTERO, 0);
        for (uint32_t j = 0; j < arr_GetNumElementos(m->contornos); j++)
            arr_AnyadirPuntero(uno, arr_Copiar(((const contorno_muro *)arr_GetPuntero(m->contornos, j))->puntos));
        // Added even when the piece has no contours, so element i still corresponds to piece i.
        arr_AnyadirPuntero(r, uno);
    }
    return r;
}

static void destruye_array(void *a) { arr_Destruir((array_t *)a); }

// For one level of nesting, an array of point arrays. The result of murofrnt_contornos_muros is
// one level deeper and needs murofrnt_libera_contornos_muros.
void murofrnt_libera_contornos(array_t *contornos)
{
    if (contornos != NULL) arr_DestruirPunteros(contornos, destruye_array);
}

static void destruye_contornos(void *a) { murofrnt_libera_contornos((array_t *)a); }

void murofrnt_libera_contornos_muros(array_t *contornos)
{
    if (contornos != NULL) arr_DestruirPunteros(contornos, destruye_contornos);
}

// One entry for each piece, in order and with repeats, so index i matches element i of
// murofrnt_contornos_muros.
array_t *murofrnt_hormigones_muros(const contenedor *contenedor)
{
    array_t *r = arr_Crear(0, elem_U_SHORT, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(contenedor->muros); i++)
        arr_AnyadirUShort(r, ((const muro_frnt *)arr_GetPuntero(contenedor->muros, i))->datos->indHormigon);
    return r;
}

BOOL murofrnt_vertice_triangulo(const triangulo *t, int i, double *x, double *y)
{
    ASERTO(i >= 0 && i <= 2);
    const double px[3] = {t->x1, t->x2, t->x3}, py[3] = {t->y1, t->y2, t->y3};
    // Tested again after the assertion so that px and py are not indexed out of range if execution
    // continues; i = 3 gives zeros and FALSO.
    const BOOL bien = i >= 0 && i <= 2 ? CIERTO : FALSO;
    *x = bien ? px[i] : 0.0;
    *y = bien ? py[i] : 0.0;
    return bien;
}

double murofrnt_area_triangulo(const triangulo *t)
{
    // Half the cross product of two sides, whose sign depends on the order of the corners. (0,0),
    // (4,0), (0,3) gives 0.5 * (4 * 3 - 0 * 0) = 6; swapping the last two gives -6, and fabs makes
    // both 6.
    return fabs(0.5 * ((t->x2 - t->x1) * (t->y3 - t->y1) - (t->y2 - t->y1) * (t->x3 - t->x1)));
}

plano2d_t *murofrnt_plano_contenedor(const lista_murofrnt *lista, uint16_t id)
{
    const uint32_t pos = murofrnt_pos_contenedor(lista, id);
    const contenedor *k = contenedor_en(lista, pos);
    if (k == NULL) return NULL;
    plano2d_t *pl = plano2d_crea();
    // The points of every contour go into the plane, but only the first contour is used below to
    // orient it.
    for (uint32_t i = 0; i < arr_GetNumElementos(k->contornos); i++) {
        const array_t *p = ((const contorno_contenedor *)arr_GetPuntero(k->contornos, i))->puntos3d;
        for (uint32_t j = 0; j < arr_GetNumElementos(p); j++) {
            double x, y, z;
            arr_GetPunto3D(p, j, &x, &y, &z);
            plano2d_anyade_punto(pl, x, y, z);
        }
    }
    const array_t *primero = ((const contorno_contenedor *)arr_GetPuntero(k->contornos, 0))->puntos3d;
    plano2d_orienta(pl, primero, punto3d_contorno, NULL);
    return pl;
}

array_t *murofrnt_contenedores_en_plantas(const lista_murofrnt *lista, uint16_t planta_inicio, uint16_t planta_fin)
{
    array_t *r = arr_Crear(0, elem_U_SHORT, 0);
    for (uint32_t i = 0; i < murofrnt_num_contenedores(lista); i++) {
        const contenedor *k = contenedor_en(lista, i);
        bool dentro = false;
        // Stops at the first piece within the range, so a wall spanning several floors is added
        // once. Pieces from files before version 3 have planta 0 and match only a range that
        // starts at 0; a range with its start above its end matches nothing.
        for (uint32_t j = 0; j < arr_GetNumElementos(k->muros) && !dentro; j++) {
            const uint16_t p = ((const muro_frnt *)arr_GetPuntero(k->muros, j))->planta;
            dentro = p >= planta_inicio && p <= planta_fin;
        }
        if (dentro) arr_AnyadirUShort(r, k->id);
    }
    return r;
}
