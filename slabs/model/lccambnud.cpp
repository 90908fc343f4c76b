// lccambnud.cpp - the node-change table of a floor group from CAMBNUD.TMP.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lccambnud.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "buffers.h"
#include "frbahinc.h"
#include "frestric.h"
#include "frtipos.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "velkio.h"

// Both globals mirror the private vector tabla below. A push_back can move its storage, so they
// are set again after each change to the table, and a pointer kept from before a read or a removal
// may dangle.
lc_nudo_cambiar_t *s_NudosCambiar = NULL;
uint32_t s_numNudosCambiar = 0;

namespace {

// Owns the entries and, through restoLlegan, blocks released with free(), so an entry that is
// dropped must have its block freed first.
std::vector<lc_nudo_cambiar_t> tabla;

struct lector_t {
    FILE *f;
    const char *nombre;
    uint16_t grupo;
    uint64_t linea;   // of the block, from 1
    std::string texto;
    [[noreturn]] void rechaza(const char *que)
    {
        lc_rechaza(LC_RECHAZO_FICHERO, "%s, grupo %u, l\xA1nea %llu del bloque: %s", nombre, (unsigned)grupo,
                   (unsigned long long)linea, que);
    }
    // The next line (without its end); false at the end of the file.
    bool lee_linea()
    {
        texto.clear();
        int c;
        while ((c = fgetc(f)) != EOF && c != '\n') texto.push_back((char)c);
        // A last line without a newline still counts as a line; only an end of file with nothing
        // read gives false. An empty line gives true with empty text, and numero then refuses it.
        if (c == EOF && texto.empty()) return false;
        // Lines may end in CR LF; the CR is not part of the text.
        if (!texto.empty() && texto.back() == '\r') texto.pop_back();
        linea++;
        return true;
    }
};

bool separador(char c) { return c == ' ' || c == '\t' || c == ','; }

// A whole number at *p (after separators), within [lo, hi].
bool numero(const char **p, long long lo, long long hi, long long *v)
{
    while (separador(**p)) (*p)++;
    const char *s = *p;
    if (*s == '+' || *s == '-') s++;
    // strtoll gives 0 when it finds no digits and skips blanks of its own, so a digit is demanded
    // here: "abc" or "-" must not pass as 0.
    if (*s < '0' || *s > '9') return false;
    char *fin;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const long long x = strtoll(*p, &fin, 10);
    if (errno == ERANGE || x < lo || x > hi) return false;
    *p = fin;
    *v = x;
    // *p now stands just after the number, so a second call on the same line reads the next one:
    // "12, -4" gives 12 and then -4.
    return true;
}

}   // namespace

void lc_libera_nudos_cambiar(void)
{
    for (lc_nudo_cambiar_t &e : tabla) free(e.restoLlegan);
    // Swapping with an empty vector gives the memory back as well, which clear() need not do.
    std::vector<lc_nudo_cambiar_t>().swap(tabla);
    s_NudosCambiar = NULL;
    s_numNudosCambiar = 0;
}

void lc_quita_nudo_cambiar(uint32_t j)
{
    // An index past the end is ignored; this also covers the empty table, where back() would be
    // undefined.
    if (j >= tabla.size()) return;
    free(tabla[j].restoLlegan);
    // The copy hands over the last entry's restoLlegan pointer, and pop_back frees nothing, so the
    // block keeps one owner. The order of entries changes: a loop that removes at j must look at j
    // again before moving on.
    tabla[j] = tabla.back();
    tabla.pop_back();
    s_NudosCambiar = tabla.empty() ? NULL : tabla.data();
    s_numNudosCambiar = (uint32_t)tabla.size();
}

void lc_lee_cambios_nudos(FILE *cambnud, const char *nombre, uint16_t grupo, int64_t *nudoMasNegativo,
                          uint16_t *numNuevos)
{
    lc_libera_nudos_cambiar();
    lector_t l{cambnud, nombre, grupo, 0, {}};
    if (!l.lee_linea()) l.rechaza("falta el n\xA3mero de nudos");
    const char *p = l.texto.c_str();
    long long n;
    if (!numero(&p, 0, UINT32_MAX, &n)) l.rechaza("el n\xA3mero de nudos no es un entero de 0 a 4294967295");
    // Kept apart from menor, because negatives are compared with the lowest of the groups before,
    // not with those of this block: within a block they may come in any order or repeat.
    const int64_t nudoMenosNegativo = *nudoMasNegativo;
    int64_t menor = *nudoMasNegativo;
    for (long long i = 0; i < n; i++) {
        if (!l.lee_linea()) l.rechaza("el bloque acaba antes de sus nudos");
        // p points into l.texto, which each lee_linea rewrites, so it must be taken again for
        // every line.
        p = l.texto.c_str();
        long long viejo, nuevo;
        if (!numero(&p, 0, UINT32_MAX, &viejo))
            l.rechaza("el n\xA3mero antiguo no es un entero de 0 a 4294967295");
        // The low limit is -2147483647, so a number read here can be negated in 32 bits.
        if (!numero(&p, -(long long)INT32_MAX, INT32_MAX, &nuevo))
            l.rechaza("el n\xA3mero nuevo no es un entero de 32 bits");
        // With -3 as the lowest so far, -3 and -1 are refused and -4 is taken; zero and positive
        // numbers skip this check.
        if (nuevo < 0 && nuevo >= nudoMenosNegativo)
            l.rechaza("un n\xA3mero nuevo negativo no baja de los de los grupos anteriores");
        if (nuevo < menor) menor = nuevo;
        tabla.push_back(lc_nudo_cambiar_t{(uint32_t)viejo, (int32_t)nuevo, 0, 0, LC_SIN_RETAL, LC_SIN_RETAL, 0, 0, 0, NULL});
    }
    // The count is the distance between the lowest numbers, not a tally of entries: going from -3
    // to -7 makes 4 even if some number between them is absent.
    if (nudoMenosNegativo - menor > UINT16_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "%s, grupo %u: %lld nudos nuevos, m\xA0s de %u", nombre, (unsigned)grupo,
                   (long long)(nudoMenosNegativo - menor), (unsigned)UINT16_MAX);
    *numNuevos = (uint16_t)(nudoMenosNegativo - menor);
    *nudoMasNegativo = menor;
    s_NudosCambiar = tabla.empty() ? NULL : tabla.data();
    s_numNudosCambiar = (uint32_t)tabla.size();
}

namespace {

bool s_corto = false;   // a read of the window went past its bytes
struct ventana_t;
ventana_t *s_ventana = NULL;   // the window being read
int lectura_corta(const char *, const char *, int);

struct ventana_t {
    FILE *f;
    const char *nombre;
    uint16_t grupo;
    int64_t inicio;                                    // file offset of the record
    std::vector<unsigned char> bytes;
    fr_buffer_t buf;
    [[noreturn]] void rechaza(const char *que)
    {
        lc_rechaza(LC_RECHAZO_FICHERO, "%s, grupo %u, registro del byte %lld: %s", nombre, (unsigned)grupo,
                   (long long)inicio, que);
    }
    // Loads up to one record's worth from pos; false at the end of the file.
    bool carga(int64_t pos)
    {
        inicio = pos;
        // The window is filled afresh for each record, since the length of one is known only after
        // reading it. Zeroing keeps bytes of the previous record out of the tail after a short
        // fread.
        bytes.assign(FR_TAM_REGISTRO_MAX, 0);
        lc_fseek64(f, pos, SEEK_SET);
        const size_t n = fread(bytes.data(), 1, bytes.size(), f);
        if (n == 0) return false;
        fr_buffer_inicia(&buf);
        buf.buf_lect = bytes.data();
        buf.tam_buf_lect = buf.bytes_leidos = (int32_t)n;
        buf.posicion_lect = 0;
        s_corto = false;
        return true;
    }
    // A window that was not filled means the file ran out; a full one means the record is longer
    // than the window.
    void comprueba_corto()
    {
        if (!s_corto) return;
        if (buf.bytes_leidos < FR_TAM_REGISTRO_MAX) rechaza("el registro acaba antes que el fichero");
        rechaza("el registro pasa de los 15360 bytes de los lectores");
    }
};

// A record cut short is refused at once, before a check of the zeros read
// in its place could name something else.
int lectura_corta(const char *, const char *, int)
{
    s_corto = true;
    if (s_ventana != NULL) s_ventana->comprueba_corto();
    return 0;
}

// The DOF's node: a multiple of 3, else refused with the rule.
int32_t nudo_de_gdl(ventana_t *v, int32_t gdl, const char *regla)
{
    // The remainder of a negative multiple is also 0 in C++: -6 gives node -2, while -7 leaves -1
    // and is refused.
    if (gdl % 3 != 0) v->rechaza(regla);
    return gdl / 3;
}

}   // namespace

void lc_lee_cambios_y_barras(FILE *cambnud, const char *nombreCambnud, FILE *barrlosa, const char *nombreBarrlosa,
                             uint16_t grupo, uint16_t *numNuevos, uint32_t *numBarrasExternas,
                             lc_barra_externa_t ***BarrasExternas, int64_t *posBarras, int64_t *nudoMasNegativo,
                             uint16_t numHip, int conModos, uint16_t numPlantas, uint16_t version)
{
    const int64_t nudoMenosNegativo = *nudoMasNegativo;
    lc_lee_cambios_nudos(cambnud, nombreCambnud, grupo, nudoMasNegativo, numNuevos);
    *numBarrasExternas = 0;
    *BarrasExternas = NULL;
    // Without new numbers the group has no bars here: *posBarras stays as it was and barrlosa may
    // be NULL.
    if (*nudoMasNegativo >= nudoMenosNegativo) return;
    if (barrlosa == NULL)
        lc_rechaza(LC_RECHAZO_FICHERO, "%s, grupo %u: el grupo trae %u nudos nuevos y no hay %s", nombreCambnud,
                   (unsigned)grupo, (unsigned)*numNuevos, nombreBarrlosa);
    // Declared before the window guard, so it is destroyed after it: s_ventana is cleared first,
    // then the mode is restored.
    struct modo_t {   // the element library's mode, put back however the walk ends
        BOOL estricto = fr_modo_estricto();
        ~modo_t() { fr_pon_modo_estricto(estricto); }   // with its own report of a short read
    } modo;
    fr_pon_modo_estricto(CIERTO);   // a bar body the element checks refuse ends the step
    // Must follow the change of mode, which installs its own report and would replace this one.
    buf_registra_informe(lectura_corta);
    ventana_t v{barrlosa, nombreBarrlosa, grupo, 0, {}, {}};
    struct ventana_actual_t {
        explicit ventana_actual_t(ventana_t *w) { s_ventana = w; }
        ~ventana_actual_t() { s_ventana = NULL; }
    } actual(&v);
    int64_t pos = *posBarras;
    while (v.carga(pos)) {
        fr_buffer_t *b = &v.buf;
        const uint16_t nevab = fr_lee_ushort(b);
        v.comprueba_corto();
        // This check also keeps the loop below inside gdl[9].
        if (nevab != 6 && nevab != 9) v.rechaza("nevab no es 6 ni 9");
        int32_t gdl[9];
        for (uint16_t k = 0; k < nevab; k++) gdl[k] = fr_lee_long(b);
        const uint16_t modificado = fr_lee_ushort(b);
        v.comprueba_corto();
        const int32_t primero = nudo_de_gdl(&v, gdl[2], "el primer nudo no es un grado m\xA3ltiplo de 3");
        const int32_t segundo = nudo_de_gdl(&v, gdl[5], "el segundo nudo no es un grado m\xA3ltiplo de 3");
        // A two-node record gets 2147483647, which no real node can equal, since a DOF divided by
        // 3 reaches 715827882 at most.
        const int32_t parte = nevab == 9 ? nudo_de_gdl(&v, gdl[8], "el tercer nudo no es un grado m\xA3ltiplo de 3")
                                         : 2147483647;
        if (modificado != 0) v.rechaza("nevab_modificado no es 0");
        if (primero > 0 && segundo >= 0) v.rechaza("una barra entre dos nudos del edificio");
        // Numbers only go down from group to group, so a node below this group's lowest belongs to
        // a later one: with -7 as the lowest, -9 ends the walk. pos has not moved, so the next
        // group starts at this same record.
        if (primero < *nudoMasNegativo) {   // a later group's
            if (!(segundo < *nudoMasNegativo || segundo > 0))
                v.rechaza("una barra entre un nudo de un grupo posterior y uno de este");
            break;
        }
        if (segundo < *nudoMasNegativo) {
            if (primero <= 0) v.rechaza("una barra entre un nudo de un grupo posterior y uno de este");
            break;
        }
        lc_barra_externa_t *e = lc_nueva_barra_externa(numBarrasExternas, BarrasExternas);
        e->primero = primero, e->segundo = segundo, e->parte = parte, e->inicio = pos;
        const uint16_t tipo = fr_lee_ushort(b);
        v.comprueba_corto();
        if (tipo == 0xFE01) {
            fr_pon_elemento_actual(*numBarrasExternas - 1);
            const BOOL bien = fr_salta_barra_horz(b, numPlantas, version) &&
                              fr_salta_cargas_barra_horz(numHip, conModos ? CIERTO : FALSO, b);
            fr_pon_elemento_actual(-1);
            v.comprueba_corto();
            if (!bien) v.rechaza("la barra o sus cargas no son v\xA0lidas");
        } else {
            if (tipo != 0xFFFF && tipo != 0x0000) v.rechaza("tipo de elemento desconocido");
            if (nevab != 6) v.rechaza("un elemento de matriz sin 6 grados");
            if (tipo == 0xFFFF) fr_lee_bytes(168, b);
            // One more turn when there are modes, with h == numHip: for 3 hypotheses, turns 0 to 2
            // skip 48 bytes and turn 3 skips 168. The sum is 32-bit so that 65535 + 1 does not
            // wrap.
            for (uint32_t h = 0; h < (uint32_t)numHip + (conModos ? 1u : 0u); h++) {
                const uint16_t marca = fr_lee_ushort(b);
                if (marca == 0xFFFF) fr_lee_bytes(h < numHip ? 48 : 168, b);
                else if (marca != 0x0000) v.rechaza("marca de cargas que no es 0 ni 0xFFFF");
            }
            v.comprueba_corto();
        }
        // posicion_lect counts from the start of the window, which is the start of the record, so
        // it is the record's length; fin is therefore also where the next record begins.
        pos += b->posicion_lect;
        e->fin = pos;
    }
    *posBarras = pos;
}
