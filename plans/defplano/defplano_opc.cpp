// defplano_opc.cpp - the beam sheets' option files ENVOLVEN.PLT and
// ETIQUETA.PLT (defplano_opc.h).
#define MODULO_FUENTE "defplano_opc (PLANOS)"
#include "defplano_opc.h"
#include "defplano.h"

#include <cstdio>
#include <cstring>
#include <functional>

#include "tipopl.h"
#include "tpltxt.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Grades are plain indices into both word tables below, so 1 stands for "fina" as a thickness and
// "pequenyo" as a size, and 2 for "normal" in either.
static const int16_t PEQUENYO = 1, NORMAL = 2;

// The position of a word is the grade kept in the records, while the files hold the word itself.
// Reordering a table would change the meaning of every record in memory without changing the
// files.
static const char *const s_grosores[5] = {"muy_fina", "fina", "normal", "gruesa", "muy_gruesa"};
static const char *const s_tamanyos[5] = {"muy_pequenyo", "pequenyo", "normal", "grande", "muy_grande"};
// Indexed by longitudBarras; the order has to follow LONGITUD_TOTAL to LONGITUD_DESDE_EJE, the
// range the writer checks before it indexes.
static const char *const s_longitudes[3] = {"con_Longitud_Total", "con_longitud_desde_cara", "con_longitud_desde_eje"};

/* ---------------------------------------------------------------- reading */

typedef struct lector_opc_t {
    // Holds the position, the version read and the failure mark; the helpers below all go through
    // it, so a refusal in one of them ends the whole read.
    tpl_lector_t l;
    int32_t linea_palabra_mala;   // the first thickness or size word read as normal, 0 none
} lector_opc_t;

// Reads one line and turns its word into a grade 0..4. FALSO means only that no line could be
// read; an unknown word counts as a success with grade 2, so one odd word does not cost the user
// the rest of the file. For example "gruesa" against s_grosores gives 3, and "ancha" gives 2 and
// is noted in linea_palabra_mala.
static BOOL escala(lector_opc_t *r, const char *const *palabras, int16_t *v, const char *que)
{
    *v = NORMAL;
    char buf[80];
    // Taken before the read, so that it is the line holding the word and not the one the reader
    // stands on afterwards.
    const int32_t linea = r->l.linea;
    if (!tlec_linea(&r->l, buf, sizeof buf, que)) return FALSO;
    for (int16_t i = 0; i < 5; i++)
        if (cad_cadenas_iguales_may_o_min(buf, palabras[i])) {
            *v = i;
            return CIERTO;
        }
    // The first unknown word is kept and later ones leave it alone, because lee_fichero gives one
    // warning with one line number.
    if (r->linea_palabra_mala == 0) r->linea_palabra_mala = linea;
    return CIERTO;
}
static BOOL grosor(lector_opc_t *r, int16_t *v) { return escala(r, s_grosores, v, "un grosor de l\xA1nea"); }
static BOOL tamanyo(lector_opc_t *r, int16_t *v) { return escala(r, s_tamanyos, v, "un tama\xA4o de texto"); }
// Builds both accepted words from the bare name: "cotas" is read as "con_cotas" or "sin_cotas". A
// switch whose off word has another prefix has to call tlec_palabra itself, as the stair section
// does.
static BOOL flag(lector_opc_t *r, const char *nombre, int16_t *v)
{
    // A name may have at most 59 characters beside the four of the prefix and the closing zero; a
    // longer one would be cut by snprintf and never match its line.
    char si[64], no[64];
    snprintf(si, sizeof si, "con_%s", nombre);
    snprintf(no, sizeof no, "sin_%s", nombre);
    return tlec_palabra(&r->l, si, no, v);
}

static BOOL version(lector_opc_t *r, int32_t actual)
{
    int64_t v = 0;
    // The range goes up to 65535, matching the unsigned short the two writers print with %hu.
    if (!tlec_entero_ln(&r->l, 0, UINT16_MAX, &v, "la versi\xA2n")) return FALSO;
    if (v > actual) return tlec_falla_en(&r->l, 1, "versi\xA2n %lld, posterior a la %d", (long long)v, (int)actual);
    r->l.version = (int32_t)v;
    return CIERTO;
}

static BOOL lee_envolventes(lector_opc_t *r, defplano_envolventes_t *o)
{
    // The chain of && is the layout of the file: one line a call, in this order, and the first
    // refusal stops it so that the error keeps its own line. defplano_texto_envolventes must write
    // the same sequence.
    BOOL ok = version(r, DEFPLANO_VERSION_ENVOLVENTES) && tamanyo(r, &o->tam_1) && tamanyo(r, &o->tam_2) &&
              tamanyo(r, &o->tam_3) && tamanyo(r, &o->tam_4);
    for (int k = 0; k < 5 && ok; k++) ok = grosor(r, &o->grosor[k]);
    return ok;
}

static BOOL lee_etiquetas(lector_opc_t *r, defplano_etiquetas_t *o)
{
    int64_t ancho = 0, alto = 0;
    // Width and height share one line: the first number is read without closing the line and the
    // second one closes it, as in "95 70".
    BOOL ok = version(r, DEFPLANO_VERSION_ETIQUETAS) && tlec_entero(&r->l, 0, UINT16_MAX, &ancho, "el ancho del recuadro") &&
              tlec_entero_ln(&r->l, 0, UINT16_MAX, &alto, "el alto del recuadro");
    // These are stored even when the numbers were refused, and are then whatever was read so far.
    // That does no harm because the callers either drop the copy or put the defaults back.
    o->anchoRecuadro = (uint16_t)ancho;
    o->altoRecuadro = (uint16_t)alto;
    // The file holds the thickness of e9 before that of e7. The array g in
    // defplano_texto_etiquetas repeats this order, and changing one without the other would swap
    // the two values without any error.
    ok = ok && grosor(r, &o->e2_grosor) && grosor(r, &o->e3_grosor) && grosor(r, &o->e5_grosor) &&
         grosor(r, &o->e9_grosor) && grosor(r, &o->e7_grosor);
    ok = ok && tamanyo(r, &o->e1_tam) && tamanyo(r, &o->e4_tam) && tamanyo(r, &o->e6_tam) && tamanyo(r, &o->e8_tam) &&
         tamanyo(r, &o->e10_tam) && tamanyo(r, &o->e11_tam) && tamanyo(r, &o->e12_tam);
    // Each name is part of the file format, since it is spelled out in the line; renaming a member
    // must leave the string as it is.
    ok = ok && flag(r, "acotarLuzAEjes", &o->acotarLuzAEjes) &&
         flag(r, "acotarLuzACarasInteriores", &o->acotarLuzACarasInteriores) &&
         flag(r, "acotarLuzACarasExteriores", &o->acotarLuzACarasExteriores) &&
         flag(r, "descripcionMontaje", &o->descripcionMontaje) && flag(r, "longitudMontaje", &o->longitudMontaje) &&
         flag(r, "longitudPrimerPositivo", &o->longitudPrimerPositivo);
    char buf[50];
    // Kept for the refusal below, which has to name the line of the word after the reader has
    // moved past it.
    const int32_t linea = r->l.linea;
    if (!ok || !tlec_linea(&r->l, buf, sizeof buf, "la longitud de las barras")) return FALSO;
    // Compared exactly with strcmp, and a word that matches none of the three refuses the file;
    // there is no fallback to a normal value as there is for thicknesses and sizes.
    for (int32_t k = 0; k < 3; k++)
        if (strcmp(buf, s_longitudes[k]) == 0) {
            o->longitudBarras = k;
            return CIERTO;
        }
    return tlec_falla_en(&r->l, linea, "se esperaba \"%s\", \"%s\" o \"%s\"", s_longitudes[0], s_longitudes[1],
                         s_longitudes[2]);
}

// Runs leer over the bytes; FALSO (error filled) when refused.
static BOOL lee_texto(const char *texto, size_t tam, const char *nombre, tpl_error_t *error, int32_t *mala,
                      const std::function<BOOL(lector_opc_t *)> &leer)
{
    // Zeroing gives version 0 and no bad word, which the tests on version and linea_palabra_mala
    // count on.
    lector_opc_t r = {};
    tlec_inicia(&r.l, texto, tam, nombre, error);
    // Both conditions are needed: the reader's own failure mark refuses the file even when leer
    // answered CIERTO.
    const BOOL ok = leer(&r) && !r.l.fallo;
    // Callers that show nothing pass NULL, and an unknown word is then read as normal without
    // anyone being told.
    if (mala != NULL) *mala = r.linea_palabra_mala;
    return ok;
}

// The file read with leer; a missing file leaves the defaults quietly, a
// refused one with one warning.
static BOOL lee_fichero(const char *ruta, const std::function<BOOL(lector_opc_t *)> &leer,
                        const std::function<void()> &defecto)
{
    // Done before anything else, so that the record is filled on every way out, the missing file
    // included.
    defecto();
    // A missing file is the ordinary state before the options are first saved, hence CIERTO and no
    // warning.
    if (!vdir_existe_fichero(ruta)) return CIERTO;
    size_t tam = 0;
    char *texto = tpl_lee_bytes(ruta, &tam);
    if (texto == NULL) {
        aviso_interno("No se puede leer %s; se usan las opciones por defecto", FALSO, ruta);
        return FALSO;
    }
    tpl_error_t e = {};
    int32_t mala = 0;
    const BOOL ok = lee_texto(texto, tam, ruta, &e, &mala, leer);
    mem_free(texto);
    if (!ok) {
        // leer writes straight into the caller's record, so a refusal halfway leaves it part file
        // and part defaults. Running defecto again makes it whole; without this the sheets would
        // be drawn with a mixture.
        defecto();
        aviso_interno("%s, l\xA1nea %d: %s; se usan las opciones por defecto", FALSO, e.fichero, (int)e.linea, e.motivo);
        return FALSO;
    }
    // The file was accepted, so this is a warning only: the other values stay as read and the
    // answer is still CIERTO.
    if (mala > 0)
        aviso_interno("%s, l\xA1nea %d: un grosor o un tama\xA4o desconocido se lee como \"normal\"", FALSO, ruta,
                      (int)mala);
    return CIERTO;
}

void defplano_envolventes_defecto(defplano_envolventes_t *o)
{
    // The one size that does not start as normal.
    o->tam_1 = PEQUENYO;
    for (int16_t &g : o->grosor) g = NORMAL;
    o->tam_2 = o->tam_3 = o->tam_4 = NORMAL;
}

void defplano_etiquetas_defecto(defplano_etiquetas_t *o)
{
    // The box size is in millimetres, as the line written to the file says.
    o->anchoRecuadro = 95;
    o->altoRecuadro = 70;
    o->e1_tam = o->e4_tam = o->e6_tam = o->e8_tam = o->e10_tam = o->e11_tam = o->e12_tam = NORMAL;
    o->e2_grosor = o->e3_grosor = o->e5_grosor = o->e7_grosor = o->e9_grosor = NORMAL;
    o->acotarLuzAEjes = CIERTO;
    o->acotarLuzACarasInteriores = o->acotarLuzACarasExteriores = FALSO;
    o->longitudBarras = LONGITUD_TOTAL;
    o->descripcionMontaje = o->longitudMontaje = o->longitudPrimerPositivo = CIERTO;
}

BOOL defplano_lee_envolventes_texto(const char *texto, size_t tam, const char *nombre, defplano_envolventes_t *o,
                                    tpl_error_t *error)
{
    defplano_envolventes_defecto(o);
    // Reading goes into a copy that starts from the defaults, so a refused text leaves the caller
    // with complete defaults and never with half a file.
    defplano_envolventes_t leido = *o;
    if (!lee_texto(texto, tam, nombre, error, NULL, [&](lector_opc_t *r) { return lee_envolventes(r, &leido); }))
        return FALSO;
    *o = leido;
    return CIERTO;
}

BOOL defplano_lee_etiquetas_texto(const char *texto, size_t tam, const char *nombre, defplano_etiquetas_t *o,
                                  tpl_error_t *error)
{
    defplano_etiquetas_defecto(o);
    // The same copy as for the envelopes: lee_etiquetas stores the box size even when its numbers
    // fail, and the copy keeps that away from the caller.
    defplano_etiquetas_t leido = *o;
    if (!lee_texto(texto, tam, nombre, error, NULL, [&](lector_opc_t *r) { return lee_etiquetas(r, &leido); }))
        return FALSO;
    *o = leido;
    return CIERTO;
}

BOOL defplano_lee_envolventes(defplano_envolventes_t *o)
{
    ASERTO_TEXTO(o != NULL, "(envolventes) != NULL");
    // The assertion reports the error; this test still keeps the defaults from being written
    // through NULL if execution goes on after it.
    if (o == NULL) return FALSO;
    // The second function runs once at the start and again when the file is refused, so it has to
    // set every member and not only some of them.
    return lee_fichero(
        DEFPLANO_FICHERO_ENVOLVENTES, [&](lector_opc_t *r) { return lee_envolventes(r, o); },
        [&] { defplano_envolventes_defecto(o); });
}

BOOL defplano_lee_etiquetas(defplano_etiquetas_t *o)
{
    ASERTO_TEXTO(o != NULL, "(etiquetas) != NULL");
    if (o == NULL) return FALSO;
    return lee_fichero(
        DEFPLANO_FICHERO_ETIQUETAS, [&](lector_opc_t *r) { return lee_etiquetas(r, o); },
        [&] { defplano_etiquetas_defecto(o); });
}

/* ---------------------------------------------------------------- writing */

static BOOL en_escala(int16_t v) { return v >= 0 && v <= 4; }

// Returns a new string, or NULL when a grade is outside 0..4. The whole record is checked before
// the first line is written, because the grades index the word tables directly.
char *defplano_texto_envolventes(const defplano_envolventes_t *o)
{
    const int16_t t[4] = {o->tam_1, o->tam_2, o->tam_3, o->tam_4};
    for (int16_t v : t)
        if (!en_escala(v)) return NULL;
    for (int16_t v : o->grosor)
        if (!en_escala(v)) return NULL;
    tpl_texto_t x = {};
    // Always the current version, and what follows is always the complete current layout; no older
    // one is ever written.
    ttex_printf(&x, "%hu\t\n", (unsigned short)DEFPLANO_VERSION_ENVOLVENTES);
    for (int16_t v : t) ttex_printf(&x, "%s\n", s_tamanyos[v]);
    for (int16_t v : o->grosor) ttex_printf(&x, "%s\n", s_grosores[v]);
    // The returned string is a separate copy, so the text builder can be released here and the
    // caller owns only the string.
    char *s = cad_duplica(x.s);
    ttex_libera(&x);
    return s;
}

char *defplano_texto_etiquetas(const defplano_etiquetas_t *o)
{
    // In file order, with e9 before e7, as lee_etiquetas reads them.
    const int16_t g[5] = {o->e2_grosor, o->e3_grosor, o->e5_grosor, o->e9_grosor, o->e7_grosor};
    const int16_t t[7] = {o->e1_tam, o->e4_tam, o->e6_tam, o->e8_tam, o->e10_tam, o->e11_tam, o->e12_tam};
    for (int16_t v : g)
        if (!en_escala(v)) return NULL;
    for (int16_t v : t)
        if (!en_escala(v)) return NULL;
    // The value indexes s_longitudes further down, so anything outside the three choices has to
    // stop here.
    if (o->longitudBarras < LONGITUD_TOTAL || o->longitudBarras > LONGITUD_DESDE_EJE) return NULL;
    tpl_texto_t x = {};
    ttex_printf(&x, "%hu\t\n%d %d\t; Recuadro mm\n", (unsigned short)DEFPLANO_VERSION_ETIQUETAS, (int)o->anchoRecuadro,
                (int)o->altoRecuadro);
    for (int16_t v : g) ttex_printf(&x, "%s\n", s_grosores[v]);
    for (int16_t v : t) ttex_printf(&x, "%s\n", s_tamanyos[v]);
    const struct {
        const char *nombre;
        int16_t v;
    } flags[6] = {{"acotarLuzAEjes", o->acotarLuzAEjes},
                  {"acotarLuzACarasInteriores", o->acotarLuzACarasInteriores},
                  {"acotarLuzACarasExteriores", o->acotarLuzACarasExteriores},
                  {"descripcionMontaje", o->descripcionMontaje},
                  {"longitudMontaje", o->longitudMontaje},
                  {"longitudPrimerPositivo", o->longitudPrimerPositivo}};
    // Any value other than 0 is written as "con", so it comes back from the file as the plain
    // switch.
    for (const auto &f : flags) ttex_printf(&x, "%s_%s\n", f.v ? "con" : "sin", f.nombre);
    ttex_printf(&x, "%s\n", s_longitudes[o->longitudBarras]);
    char *s = cad_duplica(x.s);
    ttex_libera(&x);
    return s;
}


BOOL defplano_graba_envolventes(const defplano_envolventes_t *o)
{
    ASERTO_TEXTO(o != NULL, "(envolventes) != NULL");
    // The test on o comes first because building the text reads the record. The new string passes
    // to defplano_graba_texto, which frees it, so nothing is released here.
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_ENVOLVENTES, defplano_texto_envolventes(o));
}

BOOL defplano_graba_etiquetas(const defplano_etiquetas_t *o)
{
    ASERTO_TEXTO(o != NULL, "(etiquetas) != NULL");
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_ETIQUETAS, defplano_texto_etiquetas(o));
}

/* ---------------------------------------------------------------- the other plan kinds */

static const int16_t FINA = 1, GRUESA = 3, GRANDE = 3, MUY_GRANDE = 4;

namespace {
// One line of a file of thickness and size words: its field, the first
// version that holds it and what an older file stands for (a value, or
// the field it copies).
struct linea_t {
    // Compared with 'G' alone: any other letter is handled as a size, in reading and in writing.
    char tipo;   // 'G' thickness, 'T' size
    // Points into the record being read or written, so a table lives no longer than the function
    // that builds it for that record.
    int16_t *v;
    // 0 for a line found in every version. A line added to a format takes the new version number
    // here, and the version given to its reader and writer goes up with it.
    int32_t desde;
    // Used only when copia is NULL.
    int16_t ausente;
    // Must point at a field whose line stands earlier in the table: the copy is made when this row
    // is reached, and a later field would still hold its default.
    const int16_t *copia;
};
}   // namespace

static BOOL version_plt(lector_opc_t *r, int32_t actual)
{
    int64_t v = 0;
    // Accepts numbers up to INT32_MAX, where version() stops at 65535; the files read through here
    // print their version with %d.
    if (!tlec_entero_ln(&r->l, 0, INT32_MAX, &v, "la versi\xA2n")) return FALSO;
    if (v > actual) return tlec_falla_en(&r->l, 1, "versi\xA2n %lld, posterior a la %d", (long long)v, (int)actual);
    r->l.version = (int32_t)v;
    return CIERTO;
}

static BOOL lee_lineas(lector_opc_t *r, const linea_t *l, int n)
{
    for (int i = 0; i < n; i++) {
        // The comparison relies on version_plt having run first; with the version left at 0, every
        // row added later would be filled in and its line taken for the next row's.
        if (r->l.version < l[i].desde) {
            *l[i].v = l[i].copia != NULL ? *l[i].copia : l[i].ausente;
            continue;
        }
        if (!(l[i].tipo == 'G' ? grosor(r, l[i].v) : tamanyo(r, l[i].v))) return FALSO;
    }
    return CIERTO;
}

// NULL when a value is out of its scale.
static BOOL graba_lineas(tpl_texto_t *x, const linea_t *l, int n)
{
    // Rows are written whatever their desde, because a text is always produced at the newest
    // version, which holds them all.
    for (int i = 0; i < n; i++) {
        // Checked just before the grade is used as an index. The builder may already hold earlier
        // lines by then, so the caller has to throw it away.
        if (!en_escala(*l[i].v)) return FALSO;
        ttex_printf(x, "%s\n", (l[i].tipo == 'G' ? s_grosores : s_tamanyos)[*l[i].v]);
    }
    return CIERTO;
}

// The version passed must be at least the highest desde in the table. With a lower number the
// reader would skip rows that are in the text and misread all the lines after them.
static char *texto_lineas(int32_t version, const linea_t *l, int n)
{
    tpl_texto_t x = {};
    ttex_printf(&x, "%d;\tVersion\n", (int)version);
    const BOOL ok = graba_lineas(&x, l, n);
    // NULL when a grade was out of range; the builder is released in both cases, so a refused
    // record leaks nothing.
    char *s = ok ? cad_duplica(x.s) : NULL;
    ttex_libera(&x);
    return s;
}

// Works only on a true array. That is why the layout macros declare l inside the calling function
// and pass its count along: the parameter of lee_lineas is a pointer and has lost its size.
#define N(a) ((int)(sizeof(a) / sizeof((a)[0])))

// The files' layouts over a record (a const record is only read through them).
#define LINEAS_PORTICOS(o)                                                                                            \
    const linea_t l[] = {{'G', &(o)->grosor_1, 0, 0, NULL}, {'T', &(o)->tam_1, 0, 0, NULL},                          \
                         {'G', &(o)->grosor_2, 0, 0, NULL}, {'T', &(o)->tam_2, 0, 0, NULL},                          \
                         {'T', &(o)->tam_3, 0, 0, NULL},    {'G', &(o)->grosor_3, 0, 0, NULL}}
#define LINEAS_VIGAS(o)                                                                                               \
    const linea_t l[] = {{'T', &(o)->tam[0], 0, 0, NULL},   {'T', &(o)->tam[1], 0, 0, NULL},                         \
                         {'T', &(o)->tam[2], 0, 0, NULL},   {'T', &(o)->tam[3], 0, 0, NULL},                         \
                         {'T', &(o)->tam[4], 0, 0, NULL},   {'T', &(o)->tam[5], 0, 0, NULL},                         \
                         {'T', &(o)->tam[6], 0, 0, NULL},   {'T', &(o)->tam[7], 0, 0, NULL},                         \
                         {'T', &(o)->tam[8], 0, 0, NULL},   {'G', &(o)->grosor[0], 1, FINA, NULL},                   \
                         {'G', &(o)->grosor[1], 1, NORMAL, NULL}, {'G', &(o)->grosor[2], 1, GRUESA, NULL},           \
                         {'G', &(o)->grosor[3], 1, FINA, NULL},   {'G', &(o)->grosor[4], 1, FINA, NULL}}
// The rows follow the file and not the numbering of the members: tam_4 is read before tam_3. tam_5
// exists from version 1 and otherwise repeats tam_4, already read two rows earlier. A version 0
// file therefore has 16 word lines and a version 1 file 17.
#define LINEAS_DESPPIL(o)                                                                                             \
    const linea_t l[] = {{'G', &(o)->grosor_1, 0, 0, NULL}, {'T', &(o)->tam_1, 0, 0, NULL},                          \
                         {'G', &(o)->grosor_2, 0, 0, NULL}, {'G', &(o)->grosor_3, 0, 0, NULL},                       \
                         {'G', &(o)->grosor_4, 0, 0, NULL}, {'G', &(o)->grosor_5, 0, 0, NULL},                       \
                         {'T', &(o)->tam_2, 0, 0, NULL},    {'T', &(o)->tam_4, 0, 0, NULL},                          \
                         {'T', &(o)->tam_3, 0, 0, NULL},    {'T', &(o)->tam_5, 1, 0, &(o)->tam_4},                   \
                         {'T', &(o)->tam_6, 0, 0, NULL},    {'G', &(o)->grosor_6, 0, 0, NULL},                       \
                         {'G', &(o)->grosor_7, 0, 0, NULL}, {'T', &(o)->tam_7, 0, 0, NULL},                          \
                         {'G', &(o)->grosor_8, 0, 0, NULL}, {'G', &(o)->grosor_9, 0, 0, NULL},                       \
                         {'T', &(o)->tam_8, 0, 0, NULL}}
// Here too the file order differs from the numbering, with tam_3 before tam_2. In a version 0 file
// tam_4 has no line and takes the value just read for tam_3, which leaves nine word lines in place
// of ten.
#define LINEAS_CUADPIL(o)                                                                                             \
    const linea_t l[] = {{'G', &(o)->grosor_1, 0, 0, NULL}, {'G', &(o)->grosor_2, 0, 0, NULL},                       \
                         {'G', &(o)->grosor_3, 0, 0, NULL}, {'G', &(o)->grosor_4, 0, 0, NULL},                       \
                         {'T', &(o)->tam_1, 0, 0, NULL},    {'T', &(o)->tam_3, 0, 0, NULL},                          \
                         {'T', &(o)->tam_2, 0, 0, NULL},    {'T', &(o)->tam_4, 1, 0, &(o)->tam_3},                   \
                         {'T', &(o)->tam_5, 0, 0, NULL},    {'G', &(o)->grosor_5, 0, 0, NULL}}

void defplano_porticos_defecto(defplano_porticos_t *o) { *o = {NORMAL, NORMAL, NORMAL, NORMAL, NORMAL, NORMAL}; }
void defplano_vigas_defecto(defplano_vigas_t *o)
{
    for (int16_t &t : o->tam) t = NORMAL;
    const int16_t g[5] = {FINA, NORMAL, GRUESA, FINA, FINA};
    memcpy(o->grosor, g, sizeof g);
}
void defplano_vigas_defecto_norma5(defplano_vigas_t *o)
{
    // Only the sizes differ under this design code; the thicknesses come from the common defaults,
    // so this call must stay ahead of the copy below.
    defplano_vigas_defecto(o);
    const int16_t t[9] = {MUY_GRANDE, GRANDE, NORMAL, NORMAL, PEQUENYO, PEQUENYO, NORMAL, NORMAL, NORMAL};
    memcpy(o->tam, t, sizeof t);
}
void defplano_cargcim_defecto(defplano_cargcim_t *o)
{
    *o = defplano_cargcim_t{};
    // The record was zeroed just before, which leaves estilo_texto at 0, the only value the reader
    // accepts and the writer lets through.
    o->tam_1 = GRANDE, o->tam_2 = NORMAL, o->tam_3 = PEQUENYO, o->grosor_1 = NORMAL;
    // In metres, so 1 mm; the reader and the writer hold both separations to 0..1.
    o->sep_margen = o->sep_lineas = 0.001;
    o->con_unidades_y_signos = CIERTO, o->unidades_y_signos_tam = GRANDE;
    o->grosor_2 = NORMAL, o->grosor_3 = FINA, o->tam_4 = NORMAL, o->tam_5 = MUY_GRANDE;
}
void defplano_cargcim_defecto_norma5(defplano_cargcim_t *o)
{
    // Starts from the common defaults and raises two sizes: tam_3 from small to normal and the
    // units and signs from large to very large.
    defplano_cargcim_defecto(o);
    o->tam_3 = NORMAL;
    o->unidades_y_signos_tam = MUY_GRANDE;
}
void defplano_desppil_defecto(defplano_desppil_t *o)
{
    *o = {FINA,  NORMAL, NORMAL, NORMAL,     NORMAL, FINA, NORMAL,  PEQUENYO, PEQUENYO,
          PEQUENYO, MUY_GRANDE, FINA, FINA, GRANDE, NORMAL, NORMAL, PEQUENYO};
}
void defplano_cuadpil_defecto(defplano_cuadpil_t *o)
{
    *o = {NORMAL, NORMAL, NORMAL, FINA, NORMAL, PEQUENYO, PEQUENYO, PEQUENYO, GRANDE, NORMAL};
}

// Reads a file of word lines into a copy of the defaults; the record only
// when it reads whole.
template <typename T>
static BOOL lee_texto_lineas(const char *texto, size_t tam, const char *nombre, T *o, tpl_error_t *error,
                             int32_t version, void (*defecto)(T *), const std::function<BOOL(lector_opc_t *, T *)> &leer)
{
    // Here the caller's record gets the defaults at once, and later the values read, but only if
    // version and lines were all accepted.
    defecto(o);
    T leido = *o;
    if (!lee_texto(texto, tam, nombre, error, NULL, [&](lector_opc_t *r) { return version_plt(r, version) && leer(r, &leido); }))
        return FALSO;
    *o = leido;
    return CIERTO;
}

static BOOL lee_porticos(lector_opc_t *r, defplano_porticos_t *o)
{
    // Declares the local table l over this record; it has nothing to do with the reader's member
    // of the same name, r->l.
    LINEAS_PORTICOS(o);
    return lee_lineas(r, l, N(l));
}
static BOOL lee_vigas(lector_opc_t *r, defplano_vigas_t *o)
{
    LINEAS_VIGAS(o);
    return lee_lineas(r, l, N(l));
}
static BOOL lee_desppil(lector_opc_t *r, defplano_desppil_t *o)
{
    LINEAS_DESPPIL(o);
    return lee_lineas(r, l, N(l));
}
static BOOL lee_cuadpil(lector_opc_t *r, defplano_cuadpil_t *o)
{
    LINEAS_CUADPIL(o);
    return lee_lineas(r, l, N(l));
}
// Read by hand and not through a table, since the file mixes words with numbers and has a line
// that is present only when a switch is on.
static BOOL lee_cargcim(lector_opc_t *r, defplano_cargcim_t *o)
{
    int64_t estilo = 0;
    const int32_t linea = r->l.linea;
    if (!tlec_entero_ln(&r->l, 0, UINT16_MAX, &estilo, "el estilo del texto")) return FALSO;
    // The style is checked but not stored: the member keeps the 0 it has from the defaults.
    if (estilo != 0) return tlec_falla_en(&r->l, linea, "estilo de texto %lld (se esperaba 0)", (long long)estilo);
    BOOL ok = tamanyo(r, &o->tam_1) && tamanyo(r, &o->tam_2) && tamanyo(r, &o->tam_3) && grosor(r, &o->grosor_1);
    const int32_t l1 = r->l.linea;
    ok = ok && tlec_double_ln(&r->l, &o->sep_margen, "la separaci\xA2n del margen");
    // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
    if (ok && !(o->sep_margen >= 0 && o->sep_margen <= 1)) return tlec_falla_en(&r->l, l1, "separaci\xA2n fuera de 0 a 1 m");
    const int32_t l2 = r->l.linea;
    ok = ok && tlec_double_ln(&r->l, &o->sep_lineas, "la separaci\xA2n de las l\xA1neas");
    if (ok && !(o->sep_lineas >= 0 && o->sep_lineas <= 1)) return tlec_falla_en(&r->l, l2, "separaci\xA2n fuera de 0 a 1 m");
    // What a version 0 file stands for. These are set before the test on the version, so the
    // record has definite values whether or not the lines exist.
    o->con_unidades_y_signos = CIERTO;
    o->unidades_y_signos_tam = GRANDE;
    if (ok && r->l.version >= 1) {
        ok = flag(r, "unidades_y_signos", &o->con_unidades_y_signos);
        // The size line follows only "con_unidades_y_signos". After "sin_unidades_y_signos" the
        // next line already belongs to grosor_2, and reading a size here would shift everything
        // behind it.
        if (ok && o->con_unidades_y_signos) ok = tamanyo(r, &o->unidades_y_signos_tam);
    }
    // The four values that came with version 2; older files end before them and keep these.
    o->grosor_2 = NORMAL, o->grosor_3 = FINA, o->tam_4 = NORMAL, o->tam_5 = MUY_GRANDE;
    if (ok && r->l.version >= 2)
        ok = grosor(r, &o->grosor_2) && grosor(r, &o->grosor_3) && tamanyo(r, &o->tam_4) && tamanyo(r, &o->tam_5);
    return ok;
}

static void vigas_defecto_norma(defplano_vigas_t *o)
{
    // The design code is looked up each time the defaults are needed, so the same missing file
    // gives different sizes after the installation changes to code 5.
    if (Internacional.norma == 5) defplano_vigas_defecto_norma5(o);
    else defplano_vigas_defecto(o);
}
static void cargcim_defecto_norma(defplano_cargcim_t *o)
{
    // Same choice as for the beams; having the plain signature of a defaults function lets it be
    // passed to either reader.
    if (Internacional.norma == 5) defplano_cargcim_defecto_norma5(o);
    else defplano_cargcim_defecto(o);
}

BOOL defplano_lee_porticos_texto(const char *t, size_t n, const char *f, defplano_porticos_t *o, tpl_error_t *e)
{
    // The type is spelled out because it cannot be deduced through the std::function parameter
    // from a plain function name. The number is the newest version accepted, and must match the
    // one defplano_texto_porticos writes.
    return lee_texto_lineas<defplano_porticos_t>(t, n, f, o, e, 0, defplano_porticos_defecto, lee_porticos);
}
BOOL defplano_lee_vigas_texto(const char *t, size_t n, const char *f, defplano_vigas_t *o, tpl_error_t *e)
{
    return lee_texto_lineas<defplano_vigas_t>(t, n, f, o, e, 1, vigas_defecto_norma, lee_vigas);
}
BOOL defplano_lee_cargcim_texto(const char *t, size_t n, const char *f, defplano_cargcim_t *o, tpl_error_t *e)
{
    // Version 2, in step with the heading that defplano_texto_cargcim writes; raising only one of
    // the two makes the program refuse its own files or misread them.
    return lee_texto_lineas<defplano_cargcim_t>(t, n, f, o, e, 2, cargcim_defecto_norma, lee_cargcim);
}
BOOL defplano_lee_desppil_texto(const char *t, size_t n, const char *f, defplano_desppil_t *o, tpl_error_t *e)
{
    return lee_texto_lineas<defplano_desppil_t>(t, n, f, o, e, 1, defplano_desppil_defecto, lee_desppil);
}
BOOL defplano_lee_cuadpil_texto(const char *t, size_t n, const char *f, defplano_cuadpil_t *o, tpl_error_t *e)
{
    return lee_texto_lineas<defplano_cuadpil_t>(t, n, f, o, e, 1, defplano_cuadpil_defecto, lee_cuadpil);
}

template <typename T>
static BOOL lee_fichero_lineas(const char *ruta, T *o, int32_t version, void (*defecto)(T *),
                               BOOL (*leer)(lector_opc_t *, T *))
{
    // Returns quietly on NULL, without the assertion that the envelope and label readers make.
    if (o == NULL) return FALSO;
    // leer fills the caller's record directly, without the copy used for texts in memory;
    // lee_fichero repairs a partial read by running defecto again.
    return lee_fichero(
        ruta, [&](lector_opc_t *r) { return version_plt(r, version) && leer(r, o); }, [&] { defecto(o); });
}

BOOL defplano_lee_porticos(defplano_porticos_t *o)
{
    return lee_fichero_lineas(DEFPLANO_FICHERO_PORTICOS, o, 0, defplano_porticos_defecto, lee_porticos);
}
BOOL defplano_lee_vigas(defplano_vigas_t *o)
{
    // Takes the defaults that depend on the design code, as the reader over a text does, so both
    // give the same sizes when the file cannot be used.
    return lee_fichero_lineas(DEFPLANO_FICHERO_VIGAS, o, 1, vigas_defecto_norma, lee_vigas);
}
BOOL defplano_lee_cargcim(defplano_cargcim_t *o)
{
    return lee_fichero_lineas(DEFPLANO_FICHERO_CARGCIM, o, 2, cargcim_defecto_norma, lee_cargcim);
}
BOOL defplano_lee_desppil(defplano_desppil_t *o)
{
    return lee_fichero_lineas(DEFPLANO_FICHERO_DESPPIL, o, 1, defplano_desppil_defecto, lee_desppil);
}
BOOL defplano_lee_cuadpil(defplano_cuadpil_t *o)
{
    return lee_fichero_lineas(DEFPLANO_FICHERO_CUADPIL, o, 1, defplano_cuadpil_defecto, lee_cuadpil);
}

char *defplano_texto_porticos(const defplano_porticos_t *c)
{
    // The layout tables hold non-const pointers, so the text is made from a local copy and the
    // caller's const record is never exposed to them.
    defplano_porticos_t x = *c, *o = &x;
    LINEAS_PORTICOS(o);
    return texto_lineas(0, l, N(l));
}
char *defplano_texto_vigas(const defplano_vigas_t *c)
{
    defplano_vigas_t x = *c, *o = &x;
    LINEAS_VIGAS(o);
    // 1 is the version that brought the thicknesses, the highest one in the table.
    return texto_lineas(1, l, N(l));
}
char *defplano_texto_desppil(const defplano_desppil_t *c)
{
    defplano_desppil_t x = *c, *o = &x;
    LINEAS_DESPPIL(o);
    return texto_lineas(1, l, N(l));
}
char *defplano_texto_cuadpil(const defplano_cuadpil_t *c)
{
    defplano_cuadpil_t x = *c, *o = &x;
    LINEAS_CUADPIL(o);
    return texto_lineas(1, l, N(l));
}
// Gives NULL for a grade outside 0..4, a style other than 0 or a separation outside 0..1. The
// reader makes the same demands on style and separations, so what is written here can be read
// back.
char *defplano_texto_cargcim(const defplano_cargcim_t *o)
{
    const int16_t e[] = {o->tam_1, o->tam_2, o->tam_3, o->grosor_1, o->unidades_y_signos_tam, o->grosor_2, o->grosor_3,
                         o->tam_4, o->tam_5};
    // The size of the units and signs is checked even when they are switched off and the size will
    // not be written.
    for (int16_t v : e)
        if (!en_escala(v)) return NULL;
    if (o->estilo_texto != 0 || !(o->sep_margen >= 0 && o->sep_margen <= 1) || !(o->sep_lineas >= 0 && o->sep_lineas <= 1))
        return NULL;
    tpl_texto_t x = {};
    ttex_printf(&x, "2;\tVersion\n0\t; estilo texto\n%s\n%s\n%s\n%s\n", s_tamanyos[o->tam_1], s_tamanyos[o->tam_2],
                s_tamanyos[o->tam_3], s_grosores[o->grosor_1]);
    // %lf writes six decimals, so 0.001 becomes "0.001000" and anything finer than a millionth of
    // a metre is rounded.
    ttex_printf(&x, "%lf\t; Sep. margen\n%lf\t; Sep. lineas\n", o->sep_margen, o->sep_lineas);
    ttex_printf(&x, "%s_unidades_y_signos\n", o->con_unidades_y_signos ? "con" : "sin");
    // Left out when the switch is off, exactly as lee_cargcim expects.
    if (o->con_unidades_y_signos) ttex_printf(&x, "%s\n", s_tamanyos[o->unidades_y_signos_tam]);
    ttex_printf(&x, "%s\n%s\n%s\n%s\n", s_grosores[o->grosor_2], s_grosores[o->grosor_3], s_tamanyos[o->tam_4],
                s_tamanyos[o->tam_5]);
    char *s = cad_duplica(x.s);
    ttex_libera(&x);
    return s;
}

BOOL defplano_graba_porticos(const defplano_porticos_t *o)
{
    // A record with a grade out of range yields no text, and that NULL is what
    // defplano_graba_texto receives.
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_PORTICOS, defplano_texto_porticos(o));
}
BOOL defplano_graba_vigas(const defplano_vigas_t *o)
{
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_VIGAS, defplano_texto_vigas(o));
}
BOOL defplano_graba_cargcim(const defplano_cargcim_t *o)
{
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_CARGCIM, defplano_texto_cargcim(o));
}
BOOL defplano_graba_desppil(const defplano_desppil_t *o)
{
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_DESPPIL, defplano_texto_desppil(o));
}
BOOL defplano_graba_cuadpil(const defplano_cuadpil_t *o)
{
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_CUADPIL, defplano_texto_cuadpil(o));
}

/* ---------------------------------------------------------------- ESCALERA.PLT */

static void armado_defecto(defplano_escaleras_t *o)
{
    // Common to the default record and to lee_escaleras, where it supplies the reinforcement
    // values of a file that has none of the four layers on.
    o->arm_grosor = NORMAL;
    o->con_diametro = o->con_longitud = o->con_posicion = o->con_patillas = CIERTO;
    o->diametro_grosor = o->longitud_grosor = o->posicion_grosor = o->patillas_grosor = FINA;
    o->diametro_tam = o->longitud_tam = o->posicion_tam = o->patillas_tam = NORMAL;
}

void defplano_escaleras_defecto(defplano_escaleras_t *o)
{
    *o = defplano_escaleras_t{};
    o->con_contorno = o->con_tipos_de_apoyo = o->con_sombreado_apoyos = o->con_cotas = o->con_cortes = CIERTO;
    o->contorno_grosor = NORMAL;
    o->tipos_de_apoyo_grosor = FINA, o->tipos_de_apoyo_tam = NORMAL;
    o->sombreado_apoyos_grosor = FINA;
    o->cotas_grosor = FINA, o->cotas_tam = NORMAL;
    o->cortes_grosor = NORMAL, o->cortes_tam = NORMAL;
    o->con_sentido_recorrido = o->con_sentido_antihorario = o->con_dibujar_seccion_acotada_aparte = CIERTO;
    // The section is drawn at 1:50 unless the file gives another divisor.
    o->divEscala_seccion = 50;
    o->con_arm_long_inf = o->con_arm_long_sup = o->con_arm_trans_inf = o->con_arm_trans_sup = CIERTO;
    // Sets the label switches and grades of the reinforcement, which the four layer switches just
    // above do not cover.
    armado_defecto(o);
    o->grosor_1 = o->grosor_2 = NORMAL;
    o->tam_1 = NORMAL;
    o->con_peldanyos = FALSO;
    o->peldanyos_grosor = FINA;
}

// "con_x"/"sin_x" and, when set, a thickness and (tam not NULL) a size;
// off: the values given.
static BOOL grupo(lector_opc_t *r, const char *nombre, int16_t *con, int16_t *g, int16_t *t, int16_t g0, int16_t t0)
{
    *g = g0;
    // The fallbacks go in before the word is read, so a group that is off still has grades within
    // 0..4 and the record can be written again.
    if (t != NULL) *t = t0;
    if (!flag(r, nombre, con)) return FALSO;
    // A group that is off takes one line in the file; its thickness and size lines are absent and
    // must not be read.
    if (!*con) return CIERTO;
    return grosor(r, g) && (t == NULL || tamanyo(r, t));
}

static BOOL lee_escaleras(lector_opc_t *r, defplano_escaleras_t *o)
{
    // One call for each group or switch, in file order. The section switch goes to tlec_palabra
    // directly because its off word begins with "no_" and not "sin_". A group with NULL for its
    // size has a thickness line only.
    BOOL ok = grupo(r, "contorno", &o->con_contorno, &o->contorno_grosor, NULL, NORMAL, NORMAL) &&
              grupo(r, "tipos_de_apoyo", &o->con_tipos_de_apoyo, &o->tipos_de_apoyo_grosor, &o->tipos_de_apoyo_tam,
                    NORMAL, NORMAL) &&
              grupo(r, "sombreado_apoyos", &o->con_sombreado_apoyos, &o->sombreado_apoyos_grosor, NULL, FINA, NORMAL) &&
              grupo(r, "cotas", &o->con_cotas, &o->cotas_grosor, &o->cotas_tam, FINA, NORMAL) &&
              grupo(r, "cortes", &o->con_cortes, &o->cortes_grosor, &o->cortes_tam, NORMAL, NORMAL) &&
              flag(r, "sentido_recorrido", &o->con_sentido_recorrido) &&
              flag(r, "sentido_antihorario", &o->con_sentido_antihorario) &&
              tlec_palabra(&r->l, "con_dibujar_seccion_acotada_aparte", "no_dibujar_seccion_acotada_aparte",
                           &o->con_dibujar_seccion_acotada_aparte) &&
              flag(r, "arm_long_inf", &o->con_arm_long_inf) && flag(r, "arm_long_sup", &o->con_arm_long_sup) &&
              flag(r, "arm_trans_inf", &o->con_arm_trans_inf) && flag(r, "arm_trans_sup", &o->con_arm_trans_sup);
    if (!ok) return FALSO;
    // Resets the shared reinforcement values, since the block below may be missing from the file.
    armado_defecto(o);
    // The labels and their thickness are in the file only if at least one of the four layers is
    // on. The writer tests the same condition; if the two differed, the next line would be read as
    // something else.
    if (o->con_arm_long_inf || o->con_arm_long_sup || o->con_arm_trans_inf || o->con_arm_trans_sup) {
        // The last two arguments apply when that label alone is off, and are separate from
        // armado_defecto: a "sin_diametro" line leaves its thickness at 3, while a file with no
        // layer on leaves it at 1.
        ok = grupo(r, "diametro", &o->con_diametro, &o->diametro_grosor, &o->diametro_tam, GRUESA, NORMAL) &&
             grupo(r, "longitud", &o->con_longitud, &o->longitud_grosor, &o->longitud_tam, FINA, NORMAL) &&
             grupo(r, "posicion", &o->con_posicion, &o->posicion_grosor, &o->posicion_tam, FINA, NORMAL) &&
             grupo(r, "patillas", &o->con_patillas, &o->patillas_grosor, &o->patillas_tam, FINA, NORMAL) &&
             grosor(r, &o->arm_grosor);
    }
    ok = ok && grosor(r, &o->grosor_1) && grosor(r, &o->grosor_2) && tamanyo(r, &o->tam_1) &&
         flag(r, "peldanyos", &o->con_peldanyos) && grosor(r, &o->peldanyos_grosor);
    // The divisor that a version 0 file stands for, since that version has no line for it.
    o->divEscala_seccion = 50;
    if (ok && r->l.version >= 1) {
        int64_t d = 0;
        // The lower limit of 1 keeps a divisor of 0 out. This is the last item of the file and is
        // read without closing the line, which suits the writer: it ends the text with a tab and
        // no line break.
        ok = tlec_entero(&r->l, 1, 100000, &d, "el divisor de la escala de la secci\xA2n");
        o->divEscala_seccion = (int32_t)d;
    }
    return ok;
}

BOOL defplano_lee_escaleras_texto(const char *t, size_t n, const char *f, defplano_escaleras_t *o, tpl_error_t *e)
{
    return lee_texto_lineas<defplano_escaleras_t>(t, n, f, o, e, 1, defplano_escaleras_defecto, lee_escaleras);
}

BOOL defplano_lee_escaleras(defplano_escaleras_t *o)
{
    return lee_fichero_lineas(DEFPLANO_FICHERO_ESCALERAS, o, 1, defplano_escaleras_defecto, lee_escaleras);
}

// The counterpart of lee_escaleras: the same groups in the same order, with the same lines left
// out when a switch is off. A change to one has to be made in the other, together with the
// version.
char *defplano_texto_escaleras(const defplano_escaleras_t *o)
{
    const int16_t e[] = {o->contorno_grosor, o->tipos_de_apoyo_grosor, o->tipos_de_apoyo_tam, o->sombreado_apoyos_grosor,
                         o->cotas_grosor, o->cotas_tam, o->cortes_grosor, o->cortes_tam, o->arm_grosor,
                         o->diametro_grosor, o->diametro_tam, o->longitud_grosor, o->longitud_tam, o->posicion_grosor,
                         o->posicion_tam, o->patillas_grosor, o->patillas_tam, o->grosor_1, o->grosor_2, o->tam_1,
                         o->peldanyos_grosor};
    // Grades of groups that are off are checked too, though they are not written, so a bad value
    // shows up before its group is switched on.
    for (int16_t v : e)
        if (!en_escala(v)) return NULL;
    // The limits the reader sets on the divisor, so that the file just written is not refused at
    // the next read.
    if (o->divEscala_seccion < 1 || o->divEscala_seccion > 100000) return NULL;
    tpl_texto_t x = {};
    ttex_printf(&x, "%d;\tVersion\n", 1);
    // Mirrors grupo: the switch line first, then the thickness and, where t is not NULL, the size.
    // The early return leaves out the lines that grupo does not look for when the switch is off.
    auto g = [&](const char *nombre, int16_t con, int16_t gr, const int16_t *t) {
        ttex_printf(&x, "%s_%s\n", con ? "con" : "sin", nombre);
        if (!con) return;
        ttex_printf(&x, "%s\n", s_grosores[gr]);
        if (t != NULL) ttex_printf(&x, "%s\n", s_tamanyos[*t]);
    };
    g("contorno", o->con_contorno, o->contorno_grosor, NULL);
    g("tipos_de_apoyo", o->con_tipos_de_apoyo, o->tipos_de_apoyo_grosor, &o->tipos_de_apoyo_tam);
    g("sombreado_apoyos", o->con_sombreado_apoyos, o->sombreado_apoyos_grosor, NULL);
    g("cotas", o->con_cotas, o->cotas_grosor, &o->cotas_tam);
    g("cortes", o->con_cortes, o->cortes_grosor, &o->cortes_tam);
    // The third switch is written with "no" for off, the word lee_escaleras gives to tlec_palabra.
    ttex_printf(&x, "%s_sentido_recorrido\n%s_sentido_antihorario\n%s_dibujar_seccion_acotada_aparte\n",
                o->con_sentido_recorrido ? "con" : "sin", o->con_sentido_antihorario ? "con" : "sin",
                o->con_dibujar_seccion_acotada_aparte ? "con" : "no");
    ttex_printf(&x, "%s_arm_long_inf\n%s_arm_long_sup\n%s_arm_trans_inf\n%s_arm_trans_sup\n",
                o->con_arm_long_inf ? "con" : "sin", o->con_arm_long_sup ? "con" : "sin",
                o->con_arm_trans_inf ? "con" : "sin", o->con_arm_trans_sup ? "con" : "sin");
    if (o->con_arm_long_inf || o->con_arm_long_sup || o->con_arm_trans_inf || o->con_arm_trans_sup) {
        g("diametro", o->con_diametro, o->diametro_grosor, &o->diametro_tam);
        g("longitud", o->con_longitud, o->longitud_grosor, &o->longitud_tam);
        g("posicion", o->con_posicion, o->posicion_grosor, &o->posicion_tam);
        g("patillas", o->con_patillas, o->patillas_grosor, &o->patillas_tam);
        // Written after the four labels, though it concerns the bars themselves; the reader takes
        // it at the same place.
        ttex_printf(&x, "%s\n", s_grosores[o->arm_grosor]);
    }
    // The thickness of the steps is written even when they are off, unlike in the groups above,
    // and the reader always expects it.
    ttex_printf(&x, "%s\n%s\n%s\n%s_peldanyos\n%s\n%d\t", s_grosores[o->grosor_1], s_grosores[o->grosor_2],
                s_tamanyos[o->tam_1], o->con_peldanyos ? "con" : "sin", s_grosores[o->peldanyos_grosor],
                (int)o->divEscala_seccion);
    char *s = cad_duplica(x.s);
    ttex_libera(&x);
    return s;
}

BOOL defplano_graba_escaleras(const defplano_escaleras_t *o)
{
    // Ownership of the text passes on here as well; this function neither keeps nor frees it.
    return o != NULL && defplano_graba_texto(DEFPLANO_FICHERO_ESCALERAS, defplano_texto_escaleras(o));
}
