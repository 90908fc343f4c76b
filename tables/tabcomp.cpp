// tabcomp.cpp - the job's reinforcement tables against the installed ones.
//
// Every job table tied to an installed table (numTabla 0..99) is compared
// with that installed table right after the job is read.  Equal: nothing
// changes.  Different: the user keeps the job's table (untied from the
// installed one), takes the installed one, or saves the job's table as a
// new installed table.  A missing installed file asks whether to save the
// job's table as a new one.  *cambios is set whenever the job's table
// changes (replaced, untied, renamed or renumbered).
//
// Test runs (VELKTEST set) never ask: the difference box answers "keep",
// and a missing installed file unties the job's table (the answer "no"),
// since no box may wait for a user there.
//
// Departures:
// - Closing the difference box without choosing was taken as "keep"; it is
//   no answer: the job's table and its number stay as they are, so the
//   question comes again at the next opening.
// - The title of a new installed table was only trimmed at its end: a line
//   end in it would split the file's first line, and an empty one names
//   nothing.  Line ends are removed and an empty title is refused with the
//   name entry shown again.
// - A new installed table that cannot be written ended the program; the job's
//   table keeps its previous number, the failure is said, and it is never
//   taken as saved.
// - The debug dumps made the folder \tablas only in the column step and
//   warned when it was there already, so with the column table not compared
//   the first dump stopped the program.  The job's sequence makes the folder
//   first; a dump makes it when it is missing, and one that exists is no
//   warning.
#define MODULO_FUENTE "tabcomp (ENTPIL2)"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dlginfo.h"
#include "tabfich.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {
// What a comparison needs to know of its table.
struct caso_t {
    int clase;
    char tipo;
    int opciones;
    const serie_diametros_t *barras, *estribos;
    const char *titulo;      // kind text shown in the difference box
    int texto_nombre;        // title of the name entry
    const char *dump;        // base of the debug dump names
    BOOL cimentacion;        // foundation suffix in the box
};
}  // namespace

static bool prueba(void) { return getenv("VELKTEST") != NULL; }

static uint16_t serie_de(const tabla_armado_t *t)
{
    return t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE ? t->diamPil.serie : t->diametros.serie;
}
static uint16_t serie_estr_de(const tabla_armado_t *t)
{
    return t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE ? t->diamPil.serieEstr : 0;
}
static char *nombre_de(const caso_t &c, const tabla_armado_t *t, uint16_t numero, int32_t norma)
{
    return tabf_nombre_fichero(c.clase, c.tipo, c.opciones, numero, norma, serie_de(t), serie_estr_de(t));
}

// 0 save as new, 1 take the installed table, 2 keep the job's table; -1
// when the box was closed without choosing.
static int caja_diferencias(const caso_t &c)
{
    if (prueba()) return 2;
    char *texto = tab_texto(c.titulo != NULL ? c.titulo : "");
    std::string mensaje = texto != NULL ? texto : "";
    if (texto != NULL) msg_libera(texto);
    if (c.cimentacion) {
        char *s = msg_expande_entorno("#1697#");
        mensaje += " (";
        mensaje += s != NULL ? s : "";
        mensaje += ")";
        if (s != NULL) msg_libera(s);
    }
    char *opciones[3] = {tab_texto("#578#"), tab_texto("#579#"), tab_texto("#580#")};
    const char *textos[3] = {opciones[0], opciones[1], opciones[2]};
    char *titulo = tab_texto("#604#");
    // The three options are the only buttons: closing the box gives none.
    int16_t r = di_DlogGeneral(titulo, 2, "%s", 0, NULL, 3, _Boton, textos, NULL, FALSO, mensaje.c_str());
    msg_libera(titulo);
    for (char *o : opciones) msg_libera(o);
    return r >= 0 && r <= 2 ? r : -1;
}

// The title typed for a new installed table, without line ends and trailing
// blanks; NULL when the entry was cancelled.  An empty title is refused and
// the entry shown again.
static char *pide_titulo(const caso_t &c, const tabla_armado_t *t)
{
    char token[16];
    snprintf(token, sizeof token, "#%d#", c.texto_nombre);
    for (;;) {
        char buffer[61];
        snprintf(buffer, sizeof buffer, "%-60.60s", t->nombre != NULL ? t->nombre : "");
        char *titulo = tab_texto(token), *texto = tab_texto("#583#:");
        const int16_t r = di_DlogEditTexto(titulo, "%s", buffer, NULL, texto);
        msg_libera(titulo);
        msg_libera(texto);
        if (r != 1) return NULL;
        char *d = buffer;
        for (const char *o = buffer; *o != '\0'; o++)
            if (*o != '\r' && *o != '\n') *d++ = *o;
        *d = '\0';
        char *nuevo = cad_duplica_sin_blancos_finales(buffer);
        if (nuevo != NULL && nuevo[strspn(nuevo, " \t")] != '\0') return nuevo;
        if (nuevo != NULL) cad_libera(nuevo);
    }
}

// Saves the job's table as a new installed table: FALSO when the name entry
// was cancelled (nothing changed).  With no free number, or when the file
// cannot be written, the table keeps its number (and its new title).
static BOOL guarda_nueva(const caso_t &c, tabla_armado_t *t, int32_t norma, BOOL *cambios)
{
    char *nuevo = pide_titulo(c, t);
    if (nuevo == NULL) return FALSO;
    cad_libera(t->nombre);
    t->nombre = nuevo;
    *cambios = CIERTO;
    for (uint16_t n = 0; n < TAB_MAX_TABLAS; n++) {
        char *nombre = nombre_de(c, t, n, norma);
        const BOOL existe = vdir_existe_fichero(nombre);
        cad_libera(nombre);
        if (existe) continue;
        if (tabf_guarda(t, n, norma, c.barras, c.estribos)) {
            t->numTabla = n;
        } else {   // the job's table keeps its number
            char *fichero = nombre_de(c, t, n, norma);
            aviso_interno("No se ha podido grabar la tabla de armado '%s' en el fichero %s", FALSO, t->nombre, fichero);
            cad_libera(fichero);
        }
        return CIERTO;
    }
    char *aviso = tab_texto("#585#");
    di_DlogInfo("%s", aviso);
    msg_libera(aviso);
    return CIERTO;
}

// ---------------------------------------------------------------- installed tables loaded once

// Between tabcomp_inicia_comparaciones and tabcomp_termina_comparaciones
// every installed table loaded is kept under its file name, so that the many
// beam series tied to the same files load each only once; a job that takes
// one gets a copy.  NULL outside: each comparison loads and frees its own.
struct cargada_t {
    std::string nombre;
    tabla_armado_t *tabla;
};
static std::vector<cargada_t> *s_cargadas = NULL;

void tabcomp_inicia_comparaciones(void)
{
    if (s_cargadas == NULL) s_cargadas = new std::vector<cargada_t>();
}

void tabcomp_termina_comparaciones(void)
{
    if (s_cargadas == NULL) return;
    for (cargada_t &c : *s_cargadas) tab_libera(c.tabla);
    delete s_cargadas;
    s_cargadas = NULL;
}

static tabla_armado_t *carga_instalada(const caso_t &c, const tabla_armado_t *t, int32_t norma, const char *nombre)
{
    if (s_cargadas != NULL)
        for (const cargada_t &k : *s_cargadas)
            if (k.nombre == nombre) return k.tabla;
    tabla_armado_t *inst = tabf_carga(c.clase, c.tipo, c.opciones, t->numTabla, norma, serie_de(t), c.barras,
                                      serie_estr_de(t), c.estribos);
    if (s_cargadas != NULL) s_cargadas->push_back({nombre, inst});
    return inst;
}
// The job takes the installed table: the record itself, or a copy of a kept one.
static tabla_armado_t *toma(tabla_armado_t *inst) { return s_cargadas != NULL ? tab_copia(inst) : inst; }
// Done with the installed table: freed unless it is kept.
static void suelta(tabla_armado_t *inst)
{
    if (s_cargadas == NULL) tab_libera(inst);
}

static void vuelca(const char *nombre, const tabla_armado_t *t, const caso_t &c)
{
    vdir_crea_directorio_si_no_existe("\\tablas");
    FILE *f = lc_fopen(nombre, "wb", MODULO_FUENTE, __LINE__);
    tabf_graba_texto(f, t, c.barras, c.estribos);
    lc_fclose(f);
}

static void compara(const caso_t &c, int32_t norma, tabla_armado_t **tabla, BOOL *cambios, uint16_t acero_pantallas)
{
    ASERTO_PUNTERO(tabla);
    ASERTO_PUNTERO(cambios);
    if (tabla == NULL || cambios == NULL || *tabla == NULL) return;
    tabla_armado_t *t = *tabla;
    if (t->numTabla == TAB_SIN_NUMERO || t->numTabla >= TAB_MAX_TABLAS) return;
    char *nombre = nombre_de(c, t, t->numTabla, norma);
    const BOOL existe = vdir_existe_fichero(nombre);
    if (!existe) {
        cad_libera(nombre);
        char *pregunta = tab_texto("#582#");
        const bool si = !prueba() && di_DlogSiNo("%s", pregunta);
        msg_libera(pregunta);
        if (si) {
            guarda_nueva(c, t, norma, cambios);
        } else {
            t->numTabla = TAB_SIN_NUMERO;
            *cambios = CIERTO;
        }
        return;
    }
    tabla_armado_t *inst = carga_instalada(c, t, norma, nombre);
    cad_libera(nombre);
    if (inst == NULL) return;   // the installed file cannot be read (reported): the job keeps its table
    if (getenv("DEBUGTABLAS") != NULL && c.dump != NULL) {
        char fich[64], obra[64];
        snprintf(fich, sizeof fich, "\\tablas\\%sfich", c.dump);
        snprintf(obra, sizeof obra, "\\tablas\\%sobra", c.dump);
        vuelca(fich, inst, c);
        vuelca(obra, t, c);
    }
    if (tab_iguales(inst, t)) {
        suelta(inst);
        return;
    }
    if (c.clase == TABLA_PANTALLA) {
        const BOOL diam = c.tipo == 'V' ? CIERTO : FALSO;
        if (tabpant_comprueba_tabla(t, acero_pantallas, diam, FALSO, TABPANT_PANTALLAS) &&
            !tabpant_comprueba_tabla(inst, acero_pantallas, diam, FALSO, TABPANT_PANTALLAS)) {
            tab_libera(t);
            *tabla = toma(inst);
            *cambios = CIERTO;
            return;
        }
    }
    for (;;) {
        const int r = caja_diferencias(c);
        if (r < 0) {   // closed without an answer: asked again at the next opening
            suelta(inst);
            return;
        }
        if (r == 1) {
            tab_libera(t);
            *tabla = toma(inst);
            *cambios = CIERTO;
            return;
        }
        if (r == 0 && !guarda_nueva(c, t, norma, cambios)) continue;   // name cancelled: ask again
        if (r == 2) {
            t->numTabla = TAB_SIN_NUMERO;
            *cambios = CIERTO;
        }
        suelta(inst);
        return;
    }
}

static const char *o_kind(const char *titulo, const char *defecto) { return titulo != NULL ? titulo : defecto; }

// ---------------------------------------------------------------- one a kind

void tabcomp_pilares(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *barras,
                     const serie_diametros_t *estribos, const char *titulo, BOOL *cambios)
{
    caso_t c = {TABLA_PILARES, 0, 0, barras, estribos, o_kind(titulo, "#581#"), 584, "pil", FALSO};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_pantalla(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo,
                      uint16_t indice_acero, const char *titulo, BOOL *cambios)
{
    caso_t c = {TABLA_PANTALLA, tipo, 0, diametros, NULL, o_kind(titulo, tipo == 'V' ? "#871#" : "#870#"), 872,
                tipo == 'V' ? "pantv" : "panth", FALSO};
    compara(c, norma, tabla, cambios, indice_acero);
}

void tabcomp_losas(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo,
                   const char *titulo, int lista, BOOL *cambios)
{
    caso_t c = {TABLA_LOSAS, tipo, lista ? TAB_CIMENTACION : 0, diametros, NULL,
                o_kind(titulo, tipo == 'S' ? "#590#" : "#586#"), 587, tipo == 'S' ? "losas" : "losai",
                (BOOL)(lista ? CIERTO : FALSO)};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_reti(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, int flag,
                  const char *titulo, BOOL *cambios)
{
    (void)flag;
    caso_t c = {TABLA_RETI, tipo, 0, diametros, NULL, o_kind(titulo, tipo == 'S' ? "#593#" : "#592#"), 591,
                tipo == 'S' ? "rets" : "reti", FALSO};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_unisup(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, int flag,
                    const char *titulo, BOOL *cambios)
{
    (void)flag;
    caso_t c = {TABLA_UNIDIR, tipo, 0, diametros, NULL, o_kind(titulo, "#594#"), 591, "uni", FALSO};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_abacos(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo,
                    const char *titulo, BOOL *cambios)
{
    caso_t c = {TABLA_ABACOS, tipo, 0, diametros, NULL, o_kind(titulo, tipo == 'S' ? "#607#" : "#606#"), 605,
                tipo == 'S' ? "abacos" : "abacoi", FALSO};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_punzonamiento(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros,
                           const char *titulo, int lista, BOOL *cambios)
{
    caso_t c = {TABLA_PUNZ, 0, lista ? TAB_CIMENTACION : 0, diametros, NULL, o_kind(titulo, "#1097#"), 1107, "punz",
                (BOOL)(lista ? CIERTO : FALSO)};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_montaje(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *montaje,
                     const serie_diametros_t *estribos, BOOL porta_estribos, const char *titulo, BOOL cimentacion,
                     BOOL *cambios)
{
    const int op = (cimentacion ? TAB_CIMENTACION : 0) | (porta_estribos ? TAB_PORTAESTRIBOS : 0);
    caso_t c = {TABLA_MONTAJE, 0, op, montaje, estribos, o_kind(titulo, porta_estribos ? "#596#" : "#595#"), 597,
                porta_estribos ? "mones" : "monno", cimentacion};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_vigas_pos(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo,
                       BOOL cimentacion, BOOL *cambios)
{
    caso_t c = {TABLA_VIGAS_INF, 'I', cimentacion ? TAB_CIMENTACION : 0, diametros, NULL, o_kind(titulo, "#599#"),
                598, "viginf", cimentacion};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_vigas_neg(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, int con_montaje,
                       int prolongacion_recta, const char *titulo, BOOL cimentacion, BOOL *cambios)
{
    const int op = (cimentacion ? TAB_CIMENTACION : 0) | (con_montaje ? TAB_MONTAJE : 0) |
                   (prolongacion_recta ? TAB_RECTA : 0);
    static const char *dumps[2][2] = {{"vssp", "vssr"}, {"vscp", "vscr"}};
    caso_t c = {TABLA_VIGAS_SUP, 'S', op, diametros, NULL, o_kind(titulo, "#600#"), 598,
                dumps[con_montaje ? 1 : 0][prolongacion_recta ? 1 : 0], cimentacion};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_estribos_vigas(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros,
                            const char *titulo, BOOL cimentacion, BOOL *cambios)
{
    caso_t c = {TABLA_VIGAS_ESTR, 0, cimentacion ? TAB_CIMENTACION : 0, diametros, NULL, o_kind(titulo, "#783#"),
                784, "estr", cimentacion};
    compara(c, norma, tabla, cambios, 0);
}

void tabcomp_piel(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo,
                  BOOL cimentacion, BOOL *cambios)
{
    caso_t c = {TABLA_VIGAS_PIEL, 0, cimentacion ? TAB_CIMENTACION : 0, diametros, NULL, o_kind(titulo, "#1098#"),
                1108, "piel", cimentacion};
    compara(c, norma, tabla, cambios, 0);
}
