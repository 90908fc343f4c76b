// dxcop.cpp - the template options dialogs.
#define MODULO_FUENTE "dxcop (ENTORNO)"
#include "dxcop.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "cursores.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgwin95.h"
#include "dxccapt.h"
#include "dxctrans.h"
#include "dxfentf.h"
#include "elcolor.h"
#include "entestad.h"
#include "herram.h"
#include "listaitm.h"
#include "raton.h"
#include "recurgen.h"
#include "sonido.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

// Runs the template dialogs: choosing or creating a set, listing its drawings, editing layers, and
// moving or scaling a drawing. Buttons do little themselves: func_boton stores the item's id in
// s_boton and ends the dialog with 1, and the loop that ran it does the work and runs the dialog
// again until it returns 0. List callbacks fetch records by index for each cell and release them
// with dxc_suelta, while edits go through dxc_pon_visible_dibujo and dxc_pon_capa, which update
// the record and the set file together. plantillasDXF tells whether a set is in use.
static int16_t s_boton = 0;
// Not NULL just while dxc_gestiona_plantillas is running; refresca_dibujos and linea_actual test
// it because the actions can also be called without that dialog.
static qdlog s_dibujos = NULL;
// Taken from the list before each button's action, since the actions receive no index.
static int16_t s_linea = 0;          // the chosen drawing
// The layer callbacks are given line and column but no drawing, so the index reaches them through
// here.
static int16_t s_capas_nf = 0;       // the drawing whose layers are shown
// Values of items 1 to 4 of the move dialog, in the order dxc_transforma takes them: two that
// default to 0, then two scales that default to 1.
static double s_mueve[4] = {0.0, 0.0, 1.0, 1.0};
// Set by item 5 alone, which tells an accepted move dialog from one closed another way.
static BOOL s_acepta = FALSO;

static int16_t func_boton(qdlog, qitem it, qevt)
{
    s_boton = it->id;
    dlg_TerminaDlog(1);
    return 1;
}

static qdlog carga(int16_t id)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, id, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(q != NULL, "dialogo != NULL");
    // May still be NULL after the assertion, so callers test the result.
    return q;
}

static void dimensiona(qdlog q)
{
    int16_t w, h, at;
    dlg_TamanyoDlog(q, &w, &h, &at, CIERTO);
    dlg_DimensionaDlog(q, NULL, w, h, at);
}

static void en_zona(qdlog q)
{
    dimensiona(q);
    int16_t x = 0, y = 0;
    rat_Posicion(&x, &y);
    // Only the pointer's x is used to place the dialog.
    dlg_ColocaDlogEnZona(q, x);
}

// ---------------------------------------------------------------- writes in place

static BOOL escribe16(long pos, int16_t v)
{
    FILE *f = dxc_juego();
    if (f == NULL)
        return FALSO;
    // The set file is shared, so its position is put back after the write for whoever was reading
    // it in sequence.
    const long antes = ftell(f);
    unsigned char b[2];
    dxfe_pon16(b, v);
    // Flushed at once, so the change does not wait in the buffer.
    const BOOL bien = fseek(f, pos, SEEK_SET) == 0 && fwrite(b, 1, 2, f) == 2 && fflush(f) == 0;
    fseek(f, antes, SEEK_SET);
    return bien;
}

BOOL dxc_pon_visible_dibujo(int16_t nf, int16_t visible)
{
    dxc_fichero_t *f = dxc_fichero(nf, FALSO);
    if (f == NULL)
        return FALSO;
    // In memory mode this changes the list itself; in disk mode f is a private copy and the write
    // below is what lasts.
    f->visible = visible;
    // Offset 34 follows the four doubles (32 bytes) and the 2-byte layer count.
    const BOOL bien = escribe16(f->posicion + 34, visible);
    dxc_suelta(f);
    return bien;
}

BOOL dxc_pon_capa(int16_t nf, int16_t nca, int16_t desplazamiento, int16_t valor)
{
    // desplazamiento is the field's offset inside the 102-byte layer entry: 96 colour, 98 visible,
    // 100 texts.
    ASERTO(desplazamiento == 96 || desplazamiento == 98 || desplazamiento == 100);
    dxc_fichero_t *f = dxc_fichero(nf, FALSO);
    if (f == NULL)
        return FALSO;
    BOOL bien = FALSO;
    if (nca >= 0 && nca < f->ncapas) {
        dxc_capa_t *c = dxc_capa(f, nca, FALSO);
        if (c != NULL) {
            if (desplazamiento == 96)
                c->color = valor;
            else if (desplazamiento == 98)
                c->visible = valor;
            else
                c->textos = valor;
            dxc_suelta(c);
        }
        // For a block at 702, layer 1 and field 98 the write goes to 702 + 36 + 102 + 98 = 938. An
        // index outside the table writes nothing and returns FALSO.
        bien = escribe16(f->posicion + 36 + 102L * nca + desplazamiento, valor);
    }
    dxc_suelta(f);
    return bien;
}

// ---------------------------------------------------------------- questions

BOOL dxc_confirma_quitar(const char *nombre)
{
    int16_t respuesta = 0;
    // Anything but a plain yes (1) counts as no, including a dialog that reports failure, so the
    // drawing stays.
    if (!di_DlogSiNoCancelarEntorno(&respuesta, "#1372#\n#1373#", nombre != NULL ? nombre : ""))
        return FALSO;
    return respuesta == 1 ? CIERTO : FALSO;
}

// Must be called before removals are to be confirmed: with no hook set, dxc_quita_fichero goes
// ahead unasked.
void dxc_pon_confirmaciones(void) { dxc_pon_gancho_confirma(dxc_confirma_quitar); }

static BOOL existe(const char *ruta)
{
    char sistema[4096];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    struct stat st;
    return stat(sistema, &st) == 0 ? CIERTO : FALSO;
}

static const char *tras_barra(const char *ruta)
{
    // The result points into ruta itself: the whole string when there is no separator, an empty
    // one when it ends in a separator.
    const char *p = ruta;
    for (const char *q = ruta; *q != '\0'; q++)
        if (*q == '\\' || *q == '/')
            p = q + 1;
    return p;
}

void dxc_nuevo_juego(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL)
        return;
    // The question comes first because dxc_crea_juego empties an existing file as soon as it opens
    // it.
    if (existe(ruta) && di_DlogSiNoEntorno("#1370#\n#1371#", tras_barra(ruta)) != 1)
        return;
    if (dxc_crea_juego(ruta))
        plantillasDXF = 1;
}

// ---------------------------------------------------------------- choosing a set

static char *elige_fichero(const char *carpeta, const char *mascara)
{
    // Returns NULL when nothing was chosen; otherwise the caller owns the string and frees it with
    // cad_libera.
    dlgw_filtro_t *filtro = dlgw_crea_filtro(mascara, mascara);
    char *elegido = NULL;
    dlgw_selecciona_fichero(bucle_GetVentanaPrincipal(), carpeta, NULL, &elegido, NULL, filtro, 0, CIERTO, 1, NULL);
    dlgw_libera_filtro(&filtro);
    return elegido;
}

// The folder of a path, with its final separator ("" when it has none).
static void carpeta_de(const char *ruta, char *carpeta, size_t n)
{
    snprintf(carpeta, n, "%s", ruta);
    char *p = const_cast<char *>(tras_barra(carpeta));
    *p = '\0';
}

// Dialog 236: a new set's name, made a path in the folder; FALSO when cancelled.
static BOOL pide_nombre(const char *carpeta, char *ruta, size_t n)
{
    qdlog q = carga(DXC_DIALOGO_NOMBRE);
    if (q == NULL)
        return FALSO;
    dimensiona(q);
    const int16_t r = dlg_EjecutaDlog(q);
    const char *t = dlg_GetTextoItem(dlg_GetItem(q, 1));
    BOOL bien = r == 1 && t != NULL && t[0] != '\0';
    if (bien) {
        const size_t l = strlen(carpeta);
        const BOOL barra = l > 0 && (carpeta[l - 1] == '\\' || carpeta[l - 1] == '/');
        const int w = snprintf(ruta, n, "%s%s%s.dxc", carpeta, barra || l == 0 ? "" : "\\", t);
        if (w < 0 || (size_t)w >= n) {   // a cut path would name another file
            ruta[0] = '\0';
            bien = FALSO;
        }
    }
    // Freed only after the path is built, as t was obtained from one of the dialog's items.
    dlg_LiberaDlog(q);
    return bien;
}

void dxc_elige_juego(void)
{
    char anterior[1024];
    // A copy is needed: dxc_ruta_juego returns the module's buffer, which the next open or create
    // overwrites.
    snprintf(anterior, sizeof anterior, "%s", dxc_ruta_juego());
    dxc_cierra_juego();
    // Cleared along with the closing, and set again only once a set has been opened or created.
    plantillasDXF = 0;
    char carpeta[1024];
    carpeta_de(anterior, carpeta, sizeof carpeta);
    if (carpeta[0] == '\0')
        snprintf(carpeta, sizeof carpeta, "%s", "\\usr\\VELK\\");
    char *elegido = elige_fichero(carpeta, "*.dxc");
    if (elegido != NULL) {
        cur_Espera();
        if (dxc_abre_juego(elegido))
            plantillasDXF = 1;
        cur_Restaura();
        cad_libera(elegido);
        return;
    }
    char ruta[1024];
    // Reached when no file was picked: the user may then name a new set in the same folder.
    if (pide_nombre(carpeta, ruta, sizeof ruta)) {
        dxc_nuevo_juego(ruta);
        if (plantillasDXF)
            return;
    }
    // Also taken when the user declined to overwrite or the new set could not be created, since
    // plantillasDXF is still 0 then. The file must still exist.
    if (anterior[0] != '\0' && existe(anterior) && dxc_abre_juego(anterior))
        plantillasDXF = 1;   // cancelled: the set that was open before
}

// ---------------------------------------------------------------- the drawings

static char s_celda[100];

static void *dato_dibujo(int16_t, int16_t lin, int16_t col)
{
    // Every cell shares this buffer, so a returned text lasts until the next cell is asked for. A
    // line without a record shows as empty.
    s_celda[0] = '\0';
    dxc_fichero_t *f = dxc_fichero(lin, FALSO);
    if (f == NULL)
        return s_celda;
    if (col == 0) {
        s_celda[0] = f->visible ? DXC_MARCA_VISIBLE : ' ';
        s_celda[1] = '\0';
    } else {
        snprintf(s_celda, sizeof s_celda, "%s", f->nombre);
    }
    // The name has been copied by now; in disk mode this frees f, so returning f->nombre would
    // leave a dangling pointer.
    dxc_suelta(f);
    return s_celda;
}

static void cambio_dibujo(int16_t, int16_t lin, int16_t col, void *)
{
    // Only the visibility mark in column 0 can be changed; the name is read-only.
    if (col != 0)
        return;
    dxc_fichero_t *f = dxc_fichero(lin, FALSO);
    if (f == NULL)
        return;
    // The new value is worked out before the release, because f may be gone afterwards.
    const int16_t v = f->visible ? 0 : 1;
    dxc_suelta(f);
    dxc_pon_visible_dibujo(lin, v);
}

static void doble_clic_dibujo(qdlog, qitem it, int16_t lin, int16_t)
{
    sonido_pitido(SONIDO_AVISO);
    // A double click on either column toggles visibility, so column 0 is passed and redrawn
    // whatever was hit.
    cambio_dibujo(0, lin, 0, NULL);
    li_RedibujaCelda(it, lin, 0);
}

static void refresca_dibujos(void)
{
    if (s_dibujos == NULL)
        return;
    qitem it = dlg_GetItem(s_dibujos, 1);
    // The line count is given again each time, as adding and removing change it.
    li_DefineLineas(it, dxc_num_ficheros(), dato_dibujo, cambio_dibujo);
    li_SetFuncDobleClic(it, doble_clic_dibujo);
}

static int16_t linea_actual(void)
{
    if (s_dibujos == NULL)
        return 0;
    const uint32_t c = dlg_LeeCeldaActualLista(dlg_GetItem(s_dibujos, 1));
    // The low 16 bits hold the line: 0x00010003 gives 3. Out of range falls back to 0, also for an
    // empty list, so the actions test the count themselves.
    const int16_t l = static_cast<int16_t>(c & 0xFFFF);
    return l >= 0 && l < dxc_num_ficheros() ? l : 0;
}

void dxc_gestiona_plantillas(void)
{
    if (!plantillasDXF)
        return;
    if (s_dibujos == NULL) {
        s_dibujos = carga(DXC_DIALOGO_DIBUJOS);
        if (s_dibujos == NULL)
            return;
        for (int16_t id = 2; id <= 5; id++)
            dlg_SetFuncItem(dlg_GetItem(s_dibujos, id), func_boton);
        dimensiona(s_dibujos);
    }
    refresca_dibujos();
    s_boton = 0;
    while (dlg_EjecutaDlog(s_dibujos) != 0) {
        // Read before the action, while the list still matches the set; an add or a remove changes
        // the line count.
        s_linea = linea_actual();
        switch (s_boton) {
        case 2: dxc_anyade_plantilla(); break;
        case 3: dxc_capas_plantilla(); break;
        case 4: dxc_quita_plantilla(); break;
        case 5: dxc_mueve_plantilla(); break;
        default: ERROR_INTERNO(); break;
        }
        // Cleared so that an old button is not repeated if the dialog ends with non-zero and no
        // button was pressed; that case reaches ERROR_INTERNO.
        s_boton = 0;
        refresca_dibujos();
    }
    dlg_LiberaDlog(s_dibujos);
    // Back to NULL so that later refreshes do not touch the freed dialog.
    s_dibujos = NULL;
}

void dxc_anyade_plantilla(void)
{
    sonido_pitido(SONIDO_AVISO);
    char *elegido = elige_fichero("\\usr\\VELK\\", "*.dxf");
    if (elegido == NULL)
        return;
    cur_Espera();
    dxc_anyade_dxf(elegido);
    cur_Restaura();
    cad_libera(elegido);
    refresca_dibujos();
}

void dxc_quita_plantilla(void)
{
    if (dxc_num_ficheros() == 0) {
        sonido_pitido(SONIDO_ERROR);
        return;
    }
    // The confirmation, if installed, is asked inside this call; a refusal leaves the set as it
    // was.
    dxc_quita_fichero(s_linea);
    refresca_dibujos();
}

// ---------------------------------------------------------------- layers

static void *dato_capa(int16_t, int16_t lin, int16_t col)
{
    // Static because the list receives its address: column 2 yields a pointer to a number, the
    // other columns a text.
    static int16_t entero;
    s_celda[0] = '\0';
    dxc_fichero_t *f = dxc_fichero(s_capas_nf, FALSO);
    if (f == NULL || lin < 0 || lin >= f->ncapas) {
        dxc_suelta(f);
        entero = 0;
        // The fallback keeps the type that the column expects, a number 0 for the colour and an
        // empty text elsewhere.
        return col == 2 ? static_cast<void *>(&entero) : s_celda;
    }
    dxc_capa_t *c = dxc_capa(f, lin, FALSO);
    void *r = s_celda;
    switch (col) {
    case 0: s_celda[0] = c->visible ? DXC_MARCA_VISIBLE : ' '; s_celda[1] = '\0'; break;
    case 1: snprintf(s_celda, sizeof s_celda, "%s", c->nombre); break;
    case 2: entero = c->color; r = &entero; break;
    default: snprintf(s_celda, sizeof s_celda, "%s", c->textos ? " SI  " : " NO  "); break;
    }
    dxc_suelta(c);
    dxc_suelta(f);
    return r;
}

static void conmuta_capa(int16_t lin, int16_t desplazamiento)
{
    dxc_fichero_t *f = dxc_fichero(s_capas_nf, FALSO);
    if (f == NULL)
        return;
    if (lin >= 0 && lin < f->ncapas) {
        dxc_capa_t *c = dxc_capa(f, lin, FALSO);
        // desplazamiento must be 98 or 100 here; whatever is not 98 is taken as the texts flag.
        const int16_t v = desplazamiento == 98 ? c->visible : c->textos;
        dxc_suelta(c);
        dxc_pon_capa(s_capas_nf, lin, desplazamiento, v ? 0 : 1);
    }
    dxc_suelta(f);
}

static void cambio_capa(int16_t, int16_t lin, int16_t col, void *dato)
{
    if (col == 0) {
        conmuta_capa(lin, 98);
    } else if (col == 3) {
        conmuta_capa(lin, 100);
    } else if (col == 2 && dato != NULL) {
        const int16_t v = *static_cast<int16_t *>(dato);
        // A colour outside 0 to 15 is stored as 0: 15 stays 15, 16 becomes 0.
        dxc_pon_capa(s_capas_nf, lin, 96, v >= 0 && v <= 15 ? v : 0);
    }
}

static void doble_clic_capa(qdlog, qitem it, int16_t lin, int16_t col)
{
    sonido_pitido(SONIDO_AVISO);
    if (col == 0 || col == 1) {
        conmuta_capa(lin, 98);
        li_RedibujaCelda(it, lin, 0);
    } else if (col == 3) {
        conmuta_capa(lin, 100);
        li_RedibujaCelda(it, lin, 3);
    } else if (col == 2) {
        // Ends the dialog with 1, which makes the loop in dxc_capas_plantilla run it again instead
        // of closing it.
        dlg_TerminaDlog(1);
    }
}

// Lets boton_color reach the list; set and cleared by dxc_capas_plantilla.
static qdlog s_capas = NULL;

static int16_t boton_color(qdlog, qitem, qevt)
{
    const uint32_t celda = dlg_LeeCeldaActualLista(dlg_GetItem(s_capas, 0));
    const int16_t lin = static_cast<int16_t>(celda & 0xFFFF);
    int16_t actual = 0;
    dxc_fichero_t *f = dxc_fichero(s_capas_nf, FALSO);
    if (f != NULL && lin >= 0 && lin < f->ncapas) {
        dxc_capa_t *c = dxc_capa(f, lin, FALSO);
        actual = c->color;
        dxc_suelta(c);
        const int16_t elegido = dx_EligeColor(actual);
        // A negative result means no colour was chosen, and the layer keeps its own.
        if (elegido >= 0) {
            dxc_pon_capa(s_capas_nf, lin, 96, elegido);
            li_RedibujaCelda(dlg_GetItem(s_capas, 0), lin, 2);
        }
    }
    dxc_suelta(f);
    return 1;
}

void dxc_capas_plantilla(void)
{
    if (dxc_num_ficheros() == 0) {
        sonido_pitido(SONIDO_ERROR);
        return;
    }
    dxc_fichero_t *felegido = dxc_fichero(s_linea, FALSO);
    ASERTO_TEXTO(felegido != NULL, "(felegido) != NULL");
    if (felegido == NULL)
        return;
    // Must be set before the list is defined, because dato_capa reads it to find the drawing.
    s_capas_nf = s_linea;
    const int16_t n = felegido->ncapas;
    // The layer count was copied first, as the record may be freed here in disk mode.
    dxc_suelta(felegido);
    s_capas = carga(DXC_DIALOGO_CAPAS);
    if (s_capas == NULL)
        return;
    qitem lista = dlg_GetItem(s_capas, 0);
    li_DefineLineas(lista, n, dato_capa, cambio_capa);
    li_SetFuncDobleClic(lista, doble_clic_capa);
    dlg_SetFuncItem(dlg_GetItem(s_capas, 2), boton_color);
    dimensiona(s_capas);
    // The body is empty because the callbacks write each change when it is made; the loop just
    // reopens the dialog until it returns 0.
    while (dlg_EjecutaDlog(s_capas) != 0) {
    }
    dlg_LiberaDlog(s_capas);
    s_capas = NULL;
}

// ---------------------------------------------------------------- move and scale

void dxc_texto_valor(char *texto, size_t n, double valor, BOOL escala)
{
    // Written as a negated test so that NaN is caught along with zero and negative scales.
    if (escala && !(valor > 0.0))
        valor = 1.0;
    // Pads to 8 places on the left: 2.5 becomes five blanks and "2.5".
    snprintf(texto, n, "%8g", valor);
}

static double lee(qitem it, double defecto)
{
    const char *t = dlg_GetTextoItem(it);
    double v;
    // Reads a leading number and ignores what follows, so "12abc" gives 12; "abc", an empty text
    // or none gives defecto.
    return t != NULL && sscanf(t, "%lf", &v) == 1 ? v : defecto;
}

static int16_t func_mueve(qdlog q, qitem it, qevt)
{
    const int16_t id = it->id;
    if (id >= 1 && id <= 4) {
        char t[32];
        // Rewrites the field in its normal form, so a bad entry is replaced on screen by its
        // default.
        dxc_texto_valor(t, sizeof t, lee(it, id >= 3 ? 1.0 : 0.0), id >= 3 ? CIERTO : FALSO);
        dlg_SetTextoItem(q, it, t);
    } else if (id == 5) {
        for (int16_t i = 1; i <= 4; i++) {
            const double v = lee(dlg_GetItem(q, i), i >= 3 ? 1.0 : 0.0);
            // All four fields are read again on accepting, with the scale rule repeated: "-2" in
            // item 3 is kept as 1, while in item 1 it stays -2.
            s_mueve[i - 1] = i >= 3 && !(v > 0.0) ? 1.0 : v;
        }
        sonido_pitido(SONIDO_DEFECTO);
        s_acepta = CIERTO;
        dlg_TerminaDlog(1);
    }
    return 1;
}

void dxc_mueve_plantilla(void)
{
    if (dxc_num_ficheros() == 0) {
        sonido_pitido(SONIDO_ERROR);
        return;
    }
    dxc_fichero_t *f = dxc_fichero(s_linea, FALSO);
    if (f == NULL)
        return;
    qdlog q = carga(DXC_DIALOGO_MUEVE);
    if (q == NULL) {
        dxc_suelta(f);
        return;
    }
    // Every item gets the same handler, which tells them apart by id and ignores those outside 1
    // to 5.
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
        dlg_SetFuncItem(it, func_mueve);
    char t[96];
    snprintf(t, sizeof t, "( %.3f , %.3f )", f->xmin, f->ymin);
    dlg_SetTextoItem(q, dlg_GetItem(q, 13), t);
    snprintf(t, sizeof t, "( %.3f , %.3f )", f->xmax, f->ymax);
    dlg_SetTextoItem(q, dlg_GetItem(q, 14), t);
    dimensiona(q);
    // Cleared before the run, or an earlier acceptance would apply the old values after a cancel.
    s_acepta = FALSO;
    dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    if (s_acepta)
        dxc_transforma(f, s_mueve[0], s_mueve[1], s_mueve[2], s_mueve[3], 0.0);
    // The record is held through the dialog and the transformation, which still needs it, and
    // released last.
    dxc_suelta(f);
}

// ---------------------------------------------------------------- options

void dxc_opciones(void)
{
    qdlog q = carga(DXC_DIALOGO_OPCIONES);
    if (q == NULL)
        return;
    dlg_SetFuncItem(dlg_GetItem(q, 1), func_boton);
    dlg_SetFuncItem(dlg_GetItem(q, 2), func_boton);
    dlg_IgualaAnchoBotones(q, 0, 2);
    // Places the dialog by the pointer; it is then run with the variant that does not centre it,
    // so the position holds.
    en_zona(q);
    s_boton = 0;
    while (dlg_EjecutaDlogSinCentrar(q) != 0) {
        if (s_boton == 1)
            dxc_elige_juego();
        else if (s_boton == 2)
            dxc_gestiona_plantillas();
        else
            ERROR_INTERNO();
        s_boton = 0;
    }
    dlg_LiberaDlog(q);
    // Done after the loop because the set, and with it the answer of dxc_hay_capturas, may have
    // changed in the dialogs.
    ente_pon_capturas_disponibles(dxc_hay_capturas());
}
