// velkdet.cpp - the details of a plan type and the library composition (velkdet.h).
#define MODULO_FUENTE "velkdet (PLANOS)"
#include "velkdet.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "biblio.h"
#include "csmdet.h"
#include "descapa.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkmath_envolvente.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

/* ---------------------------------------------------------------- names */

BOOL det_ruta(const char *nombre, char *ruta)
{
    // Emptied before the checks, so a refused name leaves "" in ruta and not whatever the caller's
    // buffer held.
    ruta[0] = '\0';
    if (!bib_nombre_valido(nombre)) return FALSO;
    if (strlen("/usr/VELK/PLANOS/DETAL000") + strlen(nombre) >= VELK_MAX_PATH) return FALSO;
    vplan_nombre_detalle(nombre, ruta);
    return CIERTO;
}

// The outline of a plot file: its polygon (rectangulo FALSO) or box.
static BOOL contorno_de(const char *ruta, BOOL rectangulo, vplan_contorno_t *c)
{
    // Initialised before the drawing is read, so the caller can release the outline whether or not
    // the read succeeds.
    vplan_inicia_contorno(c);
    return vplan_inserta_plano(ruta, -1, 1., NULL, NULL, c,
                               rectangulo ? VPLAN_CONTORNO_RECTANGULO : VPLAN_CONTORNO_POLIGONO, 0, NULL);
}

/* ---------------------------------------------------------------- details of a plan */

void det_carga_detalles(int32_t num, const detalle_plano_t *lista, det_detalles_t *detalles)
{
    // numero counts the entries loaded so far, not the entries asked for. The array is sized for
    // all num of them, and the good ones are packed at its front.
    detalles->numero = 0;
    detalles->lista = num > 0 ? static_cast<det_detalle_t *>(mem_calloc((size_t)num, sizeof(det_detalle_t))) : NULL;
    for (int32_t i = 0; i < num; i++) {
        char ruta[VELK_MAX_PATH];
        // A bad entry is announced and skipped; the rest of the list still loads.
        if (!det_ruta(lista[i].nombre, ruta)) {
            aviso_interno("Nombre de detalle no v\xA0lido: %s", FALSO, lista[i].nombre != NULL ? lista[i].nombre : "");
            continue;
        }
        det_detalle_t d = {};
        BOOL error = FALSO;
        // The title stored in the plot file serves as the description. A missing file and an
        // unreadable title both end as NULL, and the test below then leaves the outline unread.
        d.descripcion = vdir_existe_fichero(ruta) ? vplan_lee_titulo_plano(ruta, &error) : NULL;
        if (d.descripcion == NULL || !contorno_de(ruta, FALSO, &d.contorno)) {
            aviso_interno("No se puede leer el detalle %s", FALSO, ruta);
            if (d.descripcion != NULL) cad_libera(d.descripcion);
            // Valid even when contorno_de never ran, because d was zeroed at its declaration.
            vplan_libera_contorno(&d.contorno);
            continue;
        }
        // The name is duplicated, so the loaded list does not depend on the plan type's own
        // strings. Title, name and outline then pass to the array with the struct assignment
        // below, and det_libera_detalles releases them.
        d.nombre = cad_duplica(lista[i].nombre);
        d.en_todos_los_planos = lista[i].en_todos_los_planos;
        // The counter moves only here, so failures leave no holes: of three entries with the
        // second unreadable, the first and third land in lista[0] and lista[1], and numero is 2.
        detalles->lista[detalles->numero++] = d;
    }
    // When nothing loaded, the array goes too: numero 0 must mean lista NULL, which
    // det_libera_detalles asserts.
    if (detalles->numero == 0 && detalles->lista != NULL) {
        mem_free(detalles->lista);
        detalles->lista = NULL;
    }
}

// Releases what det_carga_detalles built and leaves the struct empty, so calling it again does
// nothing.
void det_libera_detalles(det_detalles_t *detalles)
{
    if (detalles->numero == 0) ASERTO(detalles->lista == NULL);
    for (int32_t i = 0; i < detalles->numero && detalles->lista != NULL; i++) {
        det_detalle_t *d = &detalles->lista[i];
        if (d->nombre != NULL) cad_libera(d->nombre);
        if (d->descripcion != NULL) cad_libera(d->descripcion);
        vplan_libera_contorno(&d->contorno);
    }
    if (detalles->lista != NULL) mem_free(detalles->lista);
    detalles->lista = NULL;
    detalles->numero = 0;
}

// The first drawing of a plan carries every detail, later ones just those marked for all drawings:
// with three details and one marked, the result is 3 for the first and 1 afterwards. The rule must
// stay the same as the filter in det_graba_detalles.
int32_t det_num_detalles(const det_detalles_t *detalles, BOOL primero)
{
    if (primero) return detalles->numero;
    int32_t n = 0;
    for (int32_t i = 0; i < detalles->numero; i++) n += detalles->lista[i].en_todos_los_planos != 0;
    return n;
}

// Writes one record: a "1" line, zeroed drawing data, the outline, the name, the path and a
// closing "0" line. The order is the file's format. The chain stops at the first failed write, so
// FALSO can leave a partial record behind.
BOOL det_graba_dibujo_detalle(FILE *fichero, const char *rutaPlano, const char *nombre,
                              const vplan_contorno_t *contorno, BOOL esRectangulo)
{
    return fprintf(fichero, "1\r\n") > 0 && tpl_graba_datos_dibujo(fichero, 0, 0, 0, 0, NULL, NULL) &&
           tpl_graba_contorno(fichero, contorno, esRectangulo) && tpl_graba_linea(fichero, nombre, 254) &&
           tpl_graba_linea(fichero, rutaPlano, 255) && fprintf(fichero, "0\r\n") > 0;
}

// Same record layout as det_graba_dibujo_detalle, with a plain ancho by alto rectangle in place of
// the outline.
BOOL det_graba_tabla(FILE *fichero, const char *nombre, const char *rutaTabla, double ancho, double alto)
{
    return fprintf(fichero, "1\r\n") > 0 && tpl_graba_datos_dibujo(fichero, 0, 0, 0, 0, NULL, NULL) &&
           tpl_graba_rectangulo(fichero, ancho, alto) && tpl_graba_linea(fichero, nombre, 254) &&
           tpl_graba_linea(fichero, rutaTabla, 255) && fprintf(fichero, "0\r\n") > 0;
}

// primero is read and then cleared, so one flag passed through successive calls gives the first
// drawing all the details and the following ones the marked ones. It is cleared even when a write
// fails.
BOOL det_graba_detalles(FILE *fichero, const det_detalles_t *detalles, BOOL *primero)
{
    BOOL ok = CIERTO;
    for (int32_t i = 0; i < detalles->numero; i++) {
        const det_detalle_t *d = &detalles->lista[i];
        if (!*primero && !d->en_todos_los_planos) continue;
        char ruta[VELK_MAX_PATH];
        // The path is built again from the name, since the loaded list does not keep it. A failure
        // is remembered but does not stop the remaining details.
        if (!det_ruta(d->nombre, ruta) ||
            !det_graba_dibujo_detalle(fichero, ruta, d->descripcion, &d->contorno, FALSO))
            ok = FALSO;
    }
    *primero = FALSO;
    return ok;
}

/* ---------------------------------------------------------------- fields */

int16_t det_busca_campos(const tipo_plano_t *tipopl, int16_t num, const char *const *conocidos, int16_t *numNuevos,
                         char ***nuevos)
{
    // numNuevos accumulates over calls, so its starting value is kept to return just what this
    // call added: entering with 2 and leaving with 5 returns 3.
    const int16_t antes = *numNuevos;
    char ruta[VELK_MAX_PATH];
    for (int32_t i = 0; i < tipopl->numCajetines; i++) {
        const cajetin_plano_t *c = &tipopl->listaCaj[i];
        // Title blocks of other kinds have no plot file to search for variables.
        if (c->tipoCaj != CAJ_FICHERO) continue;
        if (!tpl_ruta_cajetin(c->fichero, "fpl", ruta) || !vdir_existe_fichero(ruta) ||
            !vplan_variables_plano(ruta, num, conocidos, numNuevos, nuevos))
            aviso_interno("#190#", CIERTO, c->fichero);
    }
    // Details are searched in every plan of the type, whether marked for all drawings or not. One
    // that cannot be read is announced and the search goes on.
    for (int32_t p = 0; p < tipopl->numero; p++)
        for (int32_t k = 0; k < tipopl->lista[p].numDetalles; k++) {
            const char *nombre = tipopl->lista[p].detalles[k].nombre;
            if (!det_ruta(nombre, ruta) || !vdir_existe_fichero(ruta) ||
                !vplan_variables_plano(ruta, num, conocidos, numNuevos, nuevos))
                aviso_interno("#191#", CIERTO, nombre != NULL ? nombre : "");
        }
    return (int16_t)(*numNuevos - antes);
}

/* ---------------------------------------------------------------- the folder's table */

static std::vector<std::string> componentes(const char *ruta)
{
    // Splits at either kind of slash and drops empty pieces, so "/usr//VELK/" gives "usr" and
    // "VELK".
    std::vector<std::string> r;
    std::string c;
    for (const char *p = ruta; ; p++) {
        // The terminator counts as a separator, so the last component is stored before the loop
        // ends.
        if (*p == '/' || *p == '\\' || *p == '\0') {
            if (!c.empty()) r.push_back(c);
            c.clear();
            if (*p == '\0') break;
        } else {
            c += *p;
        }
    }
    return r;
}

// Draws into the plot file ruta a table with one line for each described folder level and one for
// each detail, and returns its size in ancho and alto. ultimo receives the folder's own name and
// must hold VELK_MAX_PATH bytes. A directory outside the current language's library is refused
// with the outputs untouched.
BOOL det_tabla_directorio(const char *directorio, int32_t numDetalles, char *const *detalles, const char *ruta,
                          double *ancho, double *alto, char *ultimo)
{
    const std::vector<std::string> c = componentes(directorio);
    char raiz[16];
    snprintf(raiz, sizeof raiz, "DETAL%03d", (int)Internacional.idioma);
    // drive letters of a system form ("C:") are not part of the suite's path
    size_t base = !c.empty() && c[0].size() == 2 && c[0][1] == ':' ? 1 : 0;
    // The length test comes first because it guards the four indexed comparisons. It also ensures
    // that c.back() below exists.
    if (c.size() < base + 4 || !cad_cadenas_iguales_may_o_min(c[base].c_str(), "USR") ||
        !cad_cadenas_iguales_may_o_min(c[base + 1].c_str(), "VELK") ||
        !cad_cadenas_iguales_may_o_min(c[base + 2].c_str(), "PLANOS") ||
        !cad_cadenas_iguales_may_o_min(c[base + 3].c_str(), raiz)) {
        ASERTO_TEXTO(FALSO, "directorio de la biblioteca de detalles");
        return FALSO;
    }
    std::vector<std::string> lineas;
    // The path is rebuilt from the fixed prefix, which drops a drive letter. It grows by one
    // component a turn, so each level's description is read in passing, and it ends as the folder
    // that holds the details.
    std::string camino = "/usr/VELK/PLANOS/" + std::string(raiz);
    for (size_t i = base + 3; i < c.size(); i++) {
        if (i > base + 3) camino += "/" + c[i];
        char *d = bib_lee_descripcion(camino.c_str());
        const std::string desc = d != NULL ? d : "";
        if (d != NULL) cad_libera(d);
        // The root shows its description alone, and no line without one. Lower levels get one dash
        // per level: for A/B below the root, B gives "--B:text", or "--B" when it has no
        // description.
        std::string l;
        if (i == base + 3) l = desc;
        else l = std::string(i - base - 3, '-') + (desc.empty() ? c[i] : c[i] + ":" + desc);
        if (!l.empty()) lineas.push_back(l);
    }
    snprintf(ultimo, VELK_MAX_PATH, "%s", c.back().c_str());
    // Depth without the drive letter. The library root has 4 components and indents nothing; A/B
    // below it has 6 and indents its details by two spaces.
    const size_t prof = c.size() - base;
    for (int32_t k = 0; k < numDetalles; k++) {
        const std::string f = camino + "/" + detalles[k];
        BOOL error = FALSO;
        char *d = vplan_lee_titulo_plano(f.c_str(), &error);
        std::string desc = d != NULL ? d : "";
        if (d != NULL) cad_libera(d);
        while (!desc.empty() && desc.back() == ' ') desc.pop_back();
        const char *punto = strchr(detalles[k], '.');
        // The name is taken up to its first dot and then limited to 8 characters. In A/B,
        // "MURO01.fpl" titled "Muro" becomes "  *MURO01: Muro".
        const int n = punto != NULL ? (int)(punto - detalles[k]) : (int)strlen(detalles[k]);
        char linea[600];
        snprintf(linea, sizeof linea, "%*s*%.*s: %s", (int)(prof > 4 ? prof - 4 : 0), "", n < 8 ? n : 8, detalles[k],
                 desc.c_str());
        lineas.push_back(linea);
    }
    int32_t num = (int32_t)lineas.size();
    char **l = num > 0 ? static_cast<char **>(mem_calloc((size_t)num, sizeof(char *))) : NULL;
    // Copied into an array of C strings for leyenda_dibuja; leyenda_libera_lineas releases it
    // whether or not the drawing succeeded.
    for (int32_t i = 0; i < num; i++) l[i] = cad_duplica(lineas[(size_t)i].c_str());
    const BOOL ok = leyenda_dibuja(l, num, NULL, 50, 1, ruta, ancho, alto);
    leyenda_libera_lineas(&l, &num);
    return ok;
}

/* ---------------------------------------------------------------- the library composed */

static det_lanza_composicion_t s_lanza = NULL;

// A single launcher is held: a later registration replaces it, and NULL makes det_hay_composicion
// answer FALSO again.
void det_registra_composicion(det_lanza_composicion_t lanza) { s_lanza = lanza; }
BOOL det_hay_composicion(void) { return s_lanza != NULL ? CIERTO : FALSO; }

// Does the folder lie in the block library's subtree?
static BOOL en_biblioteca_de_bloques(const char *directorio, const char *raiz)
{
    // Compared component by component, without regard to case, so a sibling folder such as
    // DARIVUVU2 does not match as it would with a text prefix.
    const std::vector<std::string> a = componentes(directorio), b = componentes((std::string(raiz) + "/DARIVUVU").c_str());
    size_t base = !a.empty() && a[0].size() == 2 && a[0][1] == ':' ? 1 : 0;
    if (a.size() < base + b.size()) return FALSO;
    for (size_t i = 0; i < b.size(); i++)
        if (!cad_cadenas_iguales_may_o_min(a[base + i].c_str(), b[i].c_str())) return FALSO;
    return CIERTO;
}

// The detail's base name under its copy, framed; the frame's corners widen
// the copy's box.
static void rotula_copia(const char *copia, const char *nombre, vplan_contorno_t *caja)
{
    // The box is in ten-thousandths of the drawing's unit, hence the divisions by 10000. With ymin
    // 0 the text is centred at -0.0025 and its frame runs from -0.0045 to -0.0005, just clear of
    // the drawing.
    const double m = 0.0005, h = 0.003, w = 0.0024;
    double L = 0;
    vfont_longitud_texto(nombre, h, w, 0, &L);
    const double xc = (caja->xmin + caja->xmax) / 2.0 / 10000.0, yc = caja->ymin / 10000.0 - h / 2 - 2 * m;
    // Opened for update, because the label is added to a copy that already holds the drawing. If
    // it cannot be opened, the box stays as it was.
    vplan_salida_t *s = vplan_crea_salida_fichero(copia, "r+b");
    if (s == NULL) return;
    vplan_atributos(s, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, 1, 1, 0, VPLAN_NOCAMBIAR);
    vplan_texto(s, nombre, xc, yc, 14, h, w, 1, 0, 0);
    const double x1 = xc - L / 2 - m, y1 = yc - h / 2 - m, x2 = xc + L / 2 + m, y2 = yc + h / 2 + m;
    vplan_rectangulo(s, x1, y1, x2, y2);
    vplan_cierra_salida(s);
    // Back to whole ten-thousandths. With ymin 0 the frame's lower edge gives -45, which becomes
    // the new ymin; the sides move only when the framed name is wider than the drawing.
    for (double x : {x1, x2})
        for (double y : {y1, y2}) {
            const int32_t ix = (int32_t)lround(x * 10000), iy = (int32_t)lround(y * 10000);
            if (ix < caja->xmin) caja->xmin = ix;
            if (ix > caja->xmax) caja->xmax = ix;
            if (iy < caja->ymin) caja->ymin = iy;
            if (iy > caja->ymax) caja->ymax = iy;
        }
}

// Writes a drawing list with one family per library folder and one labelled copy per detail, hands
// it to the registered launcher, then deletes its temporary files. The library's own files are
// only read.
BOOL det_compone_biblioteca(int32_t perif, BOOL esDxf, int32_t divisor)
{
    if (divisor < 1 || divisor > 10) {
        ASERTO_TEXTO(FALSO, "1 <= divisor <= 10");
        return FALSO;
    }
    char raiz[VELK_MAX_PATH];
    if (!bib_directorio("", raiz, sizeof raiz, FALSO)) return FALSO;
    int32_t num = 0;
    vdir_lista_ficheros_t *listas = NULL;
    vdir_lista_recursiva(raiz, "fpl", &num, &listas);
    if (esDxf) {
        BOOL vaciada = FALSO;
        // The lists are released but their entries stay in the array, so num and the table numbers
        // taken from k do not shift.
        for (int32_t k = 0; k < num; k++)
            if (en_biblioteca_de_bloques(listas[k].directorio, raiz)) {
                vdir_libera_lista(&listas[k]);
                vaciada = CIERTO;
            }
        if (vaciada) aviso_interno("#842#", CIERTO);
    }
    // An empty library counts as success: nothing is written and the launcher is not called.
    BOOL ok = CIERTO;
    if (num > 0) {
        std::vector<std::string> hechos;   // the temporary files this run made, and only those
        vdir_crea_directorio_si_no_existe("/usr/VELK/TEMPORAL");
        vplan_crea_directorios_planos(NULL, "DETALLES");
        FILE *f = tpl_abre_lista_dibujos(NULL, "DETALLES", 1);
        ok = f != NULL;
        // The array is announced with num families, so the loop below writes a family for each
        // folder, even one without details.
        if (ok) ok = tpl_graba_famiarray(f, num, NULL, perif, "Lista de detalles");
        int32_t n = 0;
        for (int32_t k = 0; k < num && ok; k++) {
            const vdir_lista_ficheros_t *l = &listas[k];
            int32_t anteriores = 0;
            ok = tpl_graba_familia(f, l->numero, NULL, NULL, &anteriores);
            char tabla[VELK_MAX_PATH], ultimo[VELK_MAX_PATH];
            snprintf(tabla, sizeof tabla, "/usr/VELK/TEMPORAL/TBL%d.fpl", (int)k);
            double ancho = 0, alto = 0;
            // One table per folder, shared by all its drawings. A folder without details makes
            // none.
            if (l->numero > 0 && det_tabla_directorio(l->directorio, l->numero, l->lista, tabla, &ancho, &alto, ultimo))
                hechos.push_back(tabla);
            // n runs on across folders, so copies never share a name: after a folder of three uses
            // 0 to 2, the next starts at 3. A skipped detail still uses up its number.
            for (int32_t j = 0; j < l->numero && ok; j++, n++) {
                char copia[VELK_MAX_PATH];
                const std::string o = std::string(l->directorio) + "/" + l->lista[j];
                if (o.size() >= VELK_MAX_PATH) continue;   // no cut path names another file
                const char *origen = o.c_str();
                snprintf(copia, sizeof copia, "/usr/VELK/TEMPORAL/%d.fpl", (int)n);
                if (!vplan_copia_fichero_plano(origen, copia, (double)divisor)) continue;
                // Noted as soon as the copy exists, so it is deleted even when a later step fails.
                hechos.push_back(copia);
                ok = tpl_graba_dibujo(f, 0, 2, copia, FALSO);
                vplan_contorno_t caja;
                // Measured before the label is drawn. If the copy cannot be measured, an empty
                // outline takes its place, so the steps below still have an initialised one.
                if (!contorno_de(copia, CIERTO, &caja)) vplan_inicia_contorno(&caja);
                char base[VELK_MAX_PATH];
                snprintf(base, sizeof base, "%s", l->lista[j]);
                if (char *p = strchr(base, '.')) *p = '\0';
                // Must come before the record is written, because it widens the box that the
                // record stores.
                rotula_copia(copia, base, &caja);
                ok = ok && det_graba_dibujo_detalle(f, copia, l->lista[j], &caja, CIERTO) &&
                     det_graba_tabla(f, ultimo, tabla, ancho, alto);
                vplan_libera_contorno(&caja);
            }
        }
        // A failed close counts as a failed list, so the launcher is not given it.
        if (f != NULL && !tpl_cierra_lista_dibujos(f)) ok = FALSO;
        if (!ok) aviso_interno("%s", FALSO, "No se ha podido escribir la lista de dibujos de los detalles");
        else if (s_lanza != NULL) s_lanza("DETALLES");
        else aviso_interno("%s", FALSO, "Composici\xA2n de planos no disponible en esta versi\xA2n");
        // Deleted after the launcher returns, since the list names these files: a launcher must
        // have finished reading them by then. This is also reached after a failure.
        for (const std::string &h : hechos) vdir_remove(h.c_str());
        vdir_rmdir("/usr/VELK/PLANOS/DETALLES");   // empty: nothing of ours is left in it
    }
    vdir_libera_listas(num, listas);
    return ok;
}
