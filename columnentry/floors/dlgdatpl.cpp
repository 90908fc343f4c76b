// dlgdatpl.cpp - the data of the floors to insert (dlgdatpl.h).
#include "dlgdatpl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "listaitm.h"
#include "obranom.h"
#include "plat_caja.h"
#include "plat_dialogo.h"
#include "plat_ventana.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Asks for the number, names, heights and loads of floors to insert above a given floor and hands
// them back as newly allocated arrays. dlgdatpl_datos_plantas picks one of three dialogs, fills
// the module state s_estado and runs the dialog; the list reads its cells through dato and commits
// them through cambio, while the item handlers resize the rows and steer the focus. valida decides
// whether accepting may close the dialog, and crea_resultado then copies the rows out before
// libera_estado frees them. The caller owns the result and releases it with dlgdatpl_libera.
#define MODULO_FUENTE "dlgdatpl.cpp (ENTPIL2)"

#define IT_LISTA 2
#define IT_SIGUIENTE 0   // after the last field: the accept button
#define IT_NUMERO 4
#define IT_ROTULO 5
#define IT_ETIQUETA_SOBRECARGA 6
#define IT_ETIQUETA_CARGAS 7
#define IT_NOMBRE 8
#define IT_SOBRECARGA 9
#define IT_CARGAS 10
#define IT_UNIDAD_SOBRECARGA 11
#define IT_UNIDAD_CARGAS 12
#define CNV_CARGA_SUPERFICIE 30
#define PRECISION 1e-6

// Declared ahead because fija_num_plantas hands both functions to the list each time the number of
// lines changes.
static void *dato(int16_t, int16_t lin, int16_t col);
static void cambio(int16_t, int16_t lin, int16_t col, void *d);

namespace {

const uint16_t s_indices[] = {291, 519, 520};
// Positions in s_indices, so the two must keep the same order: texto(T_SOBRECARGA) gives message
// 519.
enum { T_SIN_ALTURA, T_SOBRECARGA, T_CARGAS };

struct fila_t {
    std::string nombre;
    // Negative stands for not given, here and in the loads. A load of 0 is a real value, whereas a
    // height of 0 still counts as not given.
    double altura = -1.0;
    double sobrecarga = -1.0, cargas = -1.0;
    // Owned by the row, but fila_t has no destructor and copying a row copies just the pointer:
    // duplicate it for a second row and free it through libera_fila once.
    datsismo_grupo_t *sismo = NULL;
};

struct estado_t {
    const obra_t *obra = NULL;
    qdlog dlg = NULL;
    int16_t dialogo = DLGDATPL_DIALOGO_PLANTAS;
    uint16_t abajo = 0;
    std::vector<fila_t> filas;   // bottom up
    // The single group of the dialog that asks for a name: its name, loads and seismic data are
    // used, its height is not.
    fila_t grupo;
    bool con_nombre = false;     // the group name holds something (2 floors or more)
    double def_sobrecarga = -1.0, def_cargas = -1.0;
    datsismo_grupo_t *def_sismo = NULL;
    // The cell whose entry cambio refused, waiting for item_lista to go back to it; -1 when there
    // is none.
    int16_t rechazo_lin = -1, rechazo_col = -1;
    // Since the list may already have moved when item_lista runs, this tells which cell the key
    // was pressed in.
    int16_t lin = -1, col = -1;   // the current cell at the last event of the list
    char celda[LI_MAX_TEXTO + 1] = "";
};
estado_t s_estado;
dlg_func_t s_observador = NULL;

const char *texto(int i) { return msg_texto_grupo(i, MODULO_FUENTE, __LINE__); }
bool con_estructura() { return obra_es_de_estructura(s_estado.obra) != FALSO; }
int16_t num_filas() { return (int16_t)s_estado.filas.size(); }
// Line l shows row num_filas() - 1 - l (the top floor first).
fila_t &fila_de_linea(int16_t l) { return s_estado.filas[(size_t)(num_filas() - 1 - l)]; }

// Three dialogs share this code, so an item that the running one lacks is skipped, here and in
// pon_texto.
void muestra(int16_t id, bool si)
{
    qitem it = dlg_GetItem(s_estado.dlg, id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(s_estado.dlg, it);
    else dlg_OcultaItem(s_estado.dlg, it);
}

void pon_texto(int16_t id, const char *t)
{
    qitem it = dlg_GetItem(s_estado.dlg, id);
    if (it != NULL) dlg_SetTextoItem(s_estado.dlg, it, t);
}

void formatea_carga(double v, char *t, size_t tam)
{
    if (v < 0.0) snprintf(t, tam, "%s", "");
    else snprintf(t, tam, "%.2f", conv_convierte(1, CNV_CARGA_SUPERFICIE, v));
}

// A typed load in user units: CIERTO and the internal value when it is a
// number within 0..5 internal units.
bool lee_carga(const char *t, double *v)
{
    char *fin = NULL;
    const double u = t != NULL ? strtod(t, &fin) : 0.0;
    if (t == NULL || fin == t) return false;
    const double i = conv_convierte(0, CNV_CARGA_SUPERFICIE, u);
    // Written as a negated test so that a NaN, which fails every comparison, is refused as well.
    // The margin lets a limit pass when the unit conversion leaves it a hair outside, and a tiny
    // negative is then stored as 0 so that it isn't taken for a load not given.
    if (!(i >= -PRECISION && i <= DLGDATPL_MAX_CARGA + PRECISION)) return false;
    *v = i < 0.0 ? 0.0 : i;
    return true;
}

bool lee_altura(const char *t, double *v)
{
    double h = 0.0;
    if (t == NULL || sscanf(t, "%lf", &h) != 1) return false;
    // On a refusal the caller's value is not written, so the row keeps the height it had;
    // lee_carga behaves the same way.
    if (!(h >= DLGDATPL_MIN_ALTURA - PRECISION && h <= DLGDATPL_MAX_ALTURA + PRECISION)) return false;
    *v = h;
    return true;
}

// Whether a text reads as a number at all (the refusal then names the range).
bool es_numero(const char *t)
{
    double x = 0.0;
    return t != NULL && sscanf(t, "%lf", &x) == 1;
}

// The refusal of a height (columna 2) or a load (3, 4, the group's fields):
// the range in its units, or that the text is no number.
void rechaza(int16_t columna, const char *t)
{
    if (t != NULL && !es_numero(t)) ctl_MensajeNoNumero();
    else if (columna == 2) ctl_MensajeRango(DLGDATPL_MIN_ALTURA, DLGDATPL_MAX_ALTURA, CTL_SIN_UNIDAD, 2, NULL, "m");
    else ctl_MensajeRango(0.0, DLGDATPL_MAX_CARGA, CNV_CARGA_SUPERFICIE, 2, NULL, NULL);
}

void muestra_grupo()
{
    pon_texto(IT_NOMBRE, s_estado.con_nombre ? s_estado.grupo.nombre.c_str() : "");
    char t[32];
    formatea_carga(s_estado.grupo.sobrecarga, t, sizeof t);
    pon_texto(IT_SOBRECARGA, t);
    formatea_carga(s_estado.grupo.cargas, t, sizeof t);
    pon_texto(IT_CARGAS, t);
}

std::string nombre_planta(uint16_t p)
{
    char *n = obra_nombre_rango_plantas(s_estado.obra, p, p);   // the default name of a floor to come
    std::string s = n != NULL ? n : "";
    if (n != NULL) cad_libera(n);
    return s;
}

// The default name for n new floors taken as one group: with 3 floors below and n = 2 it is the
// name of the range 4 to 5.
std::string nombre_rango(uint16_t n)
{
    char *r = obra_nombre_rango_plantas(s_estado.obra, (uint16_t)(s_estado.abajo + 1), (uint16_t)(s_estado.abajo + n));
    std::string s = r != NULL ? r : "";
    if (r != NULL) cad_libera(r);
    return s;
}

void libera_fila(fila_t &f)
{
    if (f.sismo != NULL) datsismo_libera_grupo(&f.sismo);
}

// The rows, the group and the default with their seismic copies freed and
// the state emptied: at the dialog's end, and at the program's end when it
// ends while the dialog runs (a session that stops, a fatal message).
void libera_estado()
{
    for (fila_t &f : s_estado.filas) libera_fila(f);
    libera_fila(s_estado.grupo);
    if (s_estado.def_sismo != NULL) datsismo_libera_grupo(&s_estado.def_sismo);
    s_estado = estado_t{};
}

// Brings the rows to n by adding or dropping floors at the top, so the lower ones keep what was
// typed. It then rewrites the count field and defines the list's lines again. The opening call,
// made with no rows yet, creates the first one from the defaults.
void fija_num_plantas(uint16_t n)
{
    // Taken before the rows change, since the test for an untouched default name below needs the
    // old count.
    const uint16_t antes = (uint16_t)s_estado.filas.size();
    if (s_estado.dialogo == DLGDATPL_DIALOGO_GRUPO) {
        if (n < 2) {
            s_estado.con_nombre = false;
            s_estado.grupo.nombre.clear();
        } else if (antes < 2 || !s_estado.con_nombre) {
            s_estado.grupo.nombre = nombre_rango(n);
            s_estado.con_nombre = true;
        } else if (s_estado.grupo.nombre == nombre_rango(antes)) {
            s_estado.grupo.nombre = nombre_rango(n);   // a name the user typed stays
        }
        muestra(IT_NOMBRE, n >= 2);
        muestra(IT_ROTULO, n >= 2);
        muestra_grupo();
    }
    while (s_estado.filas.size() > n) {
        libera_fila(s_estado.filas.back());
        s_estado.filas.pop_back();
    }
    while (s_estado.filas.size() < n) {
        fila_t f;
        if (!s_estado.filas.empty()) {
            const fila_t &ultima = s_estado.filas.back();
            f.altura = ultima.altura;
            f.sobrecarga = ultima.sobrecarga;
            f.cargas = ultima.cargas;
            // A copy for every row, because libera_fila frees each row's seismic data separately.
            f.sismo = ultima.sismo != NULL ? datsismo_duplica_grupo(ultima.sismo) : NULL;
        } else {
            f.sobrecarga = s_estado.def_sobrecarga;
            f.cargas = s_estado.def_cargas;
            f.sismo = s_estado.def_sismo != NULL ? datsismo_duplica_grupo(s_estado.def_sismo) : NULL;
        }
        // The row isn't in the vector yet, so its size counts the new floors beneath it: with 3
        // floors below, the first row gets the name of floor 4 and the next that of floor 5.
        f.nombre = nombre_planta((uint16_t)(s_estado.abajo + 1 + s_estado.filas.size()));
        s_estado.filas.push_back(f);
    }
    char t[16];
    snprintf(t, sizeof t, "%u", (unsigned)n);
    pon_texto(IT_NUMERO, t);
    qitem lista = dlg_GetItem(s_estado.dlg, IT_LISTA);
    li_DefineLineas(lista, (int16_t)n, dato, cambio);
    // Skipped while the dialog has no window, as the opening call comes before the dialog runs.
    if (s_estado.dlg->hdlg != NULL) li_SetCeldaActual(lista, 0, 1);
}

// The value of a cell, empty when not given.
bool dado(const fila_t &f, int16_t col)
{
    switch (col) {
    case 2: return f.altura > 0.0;
    case 3: return f.sobrecarga >= 0.0;
    case 4: return f.cargas >= 0.0;
    default: return true;
    }
}

void copia_de_arriba(fila_t &f, const fila_t &arriba, int16_t col)
{
    if (col == 2) f.altura = arriba.altura;
    if (col == 3) f.sobrecarga = arriba.sobrecarga;
    if (col == 4) f.cargas = arriba.cargas;
}

// In the dialog of separate groups the label item serves as a caption for the load column in use,
// with its unit; in the other two this does nothing.
void caption(int16_t col, bool en_lista)
{
    if (s_estado.dialogo != DLGDATPL_DIALOGO_SUELTAS) return;
    if (!en_lista || (col != 3 && col != 4)) {
        muestra(IT_ROTULO, false);
        return;
    }
    char t[128];
    snprintf(t, sizeof t, "%s(%s)", texto(col == 3 ? T_SOBRECARGA : T_CARGAS), conv_texto_unidad(CNV_CARGA_SUPERFICIE));
    pon_texto(IT_ROTULO, t);
    muestra(IT_ROTULO, true);
}

// A field committed as its focus left it: Enter leaves it for the next
// control in the tab order, which becomes `destino`; a click leaves it for
// the control clicked, where the focus stays.
void sigue_en(qdlog dlg, qitem desde, int16_t destino)
{
    qitem foco = dlg_GetItemFoco(dlg);
    // The focus is left alone when it already sits on a control other than the next one in tab
    // order, which means a click took it there.
    if (foco != NULL && foco != desde && dlg->hdlg != NULL && desde->hWControl != NULL &&
        foco->hWControl != plat_dialogo_siguiente_tab(dlg->hdlg, desde->hWControl, FALSO))
        return;
    qitem it = dlg_GetItem(dlg, destino);
    if (it != NULL && it != foco) dlg_SetFoco(dlg, it, 0);
}

// Runs at the list's events, after the current cell may have moved. It compares the cell held in
// s_estado, where the user was, with edlin and edcol, where the list is now: first a refused entry
// is brought back, then Enter fills or checks cells, and last the number column is stepped over.
// The new position is stored at the end for the next event.
int16_t item_lista(qdlog dlg, qitem it, qevt evt)
{
    qlista l = li_Lista(it);
    if (l == NULL || evt == NULL) return 1;
    if (s_estado.rechazo_col >= 0) {
        // a refused entry: whatever moved on from it (Enter, Tab, a click on
        // another cell) comes back to its cell, which kept its value
        li_SetCeldaActual(it, s_estado.rechazo_lin, s_estado.rechazo_col);
        s_estado.rechazo_lin = s_estado.rechazo_col = -1;
    } else if (evt->tipo == _EVT_KEYB && evt->tecla == 13) {
        if (s_estado.lin == 0 && s_estado.col >= 2 && s_estado.lin < num_filas() &&
            !dado(fila_de_linea(0), s_estado.col)) {
            // the top line gives the values below it: it needs one
            plat_pitido(PLAT_PITIDO_SIMPLE);
            rechaza(s_estado.col, NULL);
            li_SetCeldaActual(it, s_estado.lin, s_estado.col);
        } else if (l->edlin > 0 && l->edlin < num_filas() && l->edcol >= 2 && !dado(fila_de_linea(l->edlin), l->edcol)) {
            copia_de_arriba(fila_de_linea(l->edlin), fila_de_linea((int16_t)(l->edlin - 1)), l->edcol);
            li_RedibujaCelda(it, l->edlin, l->edcol);
        }
        // Column 0 holds the floor number, which cambio does not store, so the current cell goes
        // on to the name.
        if (l->edcol == 0 && l->edlin >= 0) li_SetCeldaActual(it, l->edlin, 1);
        // Judged by the cell Enter was pressed in, not by where the list went afterwards.
        const bool ultima = s_estado.lin == num_filas() - 1 && s_estado.col == l->ncols - 1;
        if (ultima) dlg_SetFoco(dlg, dlg_GetItem(dlg, s_estado.dialogo == DLGDATPL_DIALOGO_GRUPO &&
                                                           s_estado.con_nombre ? IT_NOMBRE : IT_SIGUIENTE), 0);
    } else if (l->edcol == 0 && l->edlin >= 0) {
        li_SetCeldaActual(it, l->edlin, 1);
    }
    s_estado.lin = l->edlin;
    s_estado.col = l->edcol;
    caption(l->edcol, true);
    return 1;
}

int16_t item_numero(qdlog dlg, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    const long n = t != NULL ? strtol(t, &fin, 10) : 0;
    const bool numero = t != NULL && fin != t;
    // The lower limit keeps at least one row, and both limits are checked before the count is
    // narrowed to 16 bits.
    const bool bien = numero && n >= 1 && n <= DLGDATPL_MAX_PLANTAS;
    if (bien && n != num_filas()) {
        fija_num_plantas((uint16_t)n);
        sigue_en(dlg, it, IT_LISTA);
        return 1;
    }
    // Also reached when the count is valid but unchanged: the field is rewritten in its plain form
    // and the rows, with all that was typed, stay as they are.
    char v[16];
    snprintf(v, sizeof v, "%d", (int)num_filas());
    dlg_SetTextoItem(dlg, it, v);
    if (!bien) {
        // refused with the reason; the field shows the count it had and keeps the focus
        if (numero) ctl_MensajeRango(1, DLGDATPL_MAX_PLANTAS, CTL_SIN_UNIDAD, 0, NULL, "");
        else ctl_MensajeNoNumero();
        dlg_SetFoco(dlg, it, 0);
    }
    return 1;
}

int16_t item_nombre(qdlog dlg, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    // While the group has a single floor its name field is hidden and nothing is stored from it.
    if (s_estado.con_nombre) s_estado.grupo.nombre = t != NULL ? t : "";
    sigue_en(dlg, it, con_estructura() ? IT_SOBRECARGA : IT_SIGUIENTE);
    return 1;
}

int16_t item_carga(qdlog dlg, qitem it, qevt)
{
    const bool sobrecarga = dlg_GetIdItem(it) == IT_SOBRECARGA;
    double v = 0.0;
    const char *escrito = dlg_GetTextoItem(it);
    // an empty field is a load not given, left for the closing check
    const bool vacio = escrito == NULL || escrito[strspn(escrito, " ")] == '\0';
    const bool bien = lee_carga(escrito, &v);
    if (bien) (sobrecarga ? s_estado.grupo.sobrecarga : s_estado.grupo.cargas) = v;
    // Read after the assignment above, so for a refused text this is still the earlier value.
    const double antes = sobrecarga ? s_estado.grupo.sobrecarga : s_estado.grupo.cargas;
    // Leaving an empty field empty is accepted, but clearing a load that was already given is
    // refused: with 0.20 stored, an emptied field shows the stored load again.
    const bool rechazada = !bien && !(vacio && antes < 0.0);
    // Kept apart because the field's text is replaced before rechaza needs to see what was typed.
    std::string copia = escrito != NULL ? escrito : "";
    char t[32];
    formatea_carga(sobrecarga ? s_estado.grupo.sobrecarga : s_estado.grupo.cargas, t, sizeof t);
    dlg_SetTextoItem(dlg, it, t);
    if (rechazada) {
        // refused with the range; the field shows its last value and keeps the focus
        rechaza(3, copia.c_str());
        dlg_SetFoco(dlg, it, 0);
        return 1;
    }
    sigue_en(dlg, it, sobrecarga ? IT_CARGAS : IT_SIGUIENTE);
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    // The observer can stop the event by returning 0; otherwise the caption is hidden whenever the
    // focus is outside the list.
    if (s_observador != NULL && s_observador(dlg, evt) == 0) return 0;
    qitem foco = dlg_GetItemFoco(dlg);
    if (foco == NULL || dlg_GetIdItem(foco) != IT_LISTA) caption(-1, false);
    return 1;
}

bool negativo(double v) { return v < -PRECISION; }

// Cancelling is let through unchecked. Accepting stops at the first incomplete floor, counted from
// the bottom, and names it; returning 0 keeps the dialog open.
int16_t valida(qdlog, int16_t resultado)
{
    if (resultado != 1) return 1;
    bool aviso = false;
    for (const fila_t &f : s_estado.filas) {
        // Catches both the -1 of a height never given and a height of 0.
        bool mal = f.altura <= PRECISION;
        if (s_estado.dialogo == DLGDATPL_DIALOGO_SUELTAS) {
            mal = mal || negativo(f.sobrecarga) || negativo(f.cargas);
            // A high load is noted, not refused.
            if (f.sobrecarga > DLGDATPL_AVISO_SOBRECARGA) aviso = true;
        }
        if (mal) {
            di_DlogError(texto(T_SIN_ALTURA), 0, f.nombre.c_str());
            return 0;
        }
    }
    // The group's loads are required only in a job with structure; otherwise their fields are
    // hidden and could not be filled in.
    if (s_estado.dialogo == DLGDATPL_DIALOGO_GRUPO && con_estructura()) {
        if (negativo(s_estado.grupo.sobrecarga) || negativo(s_estado.grupo.cargas)) {
            di_DlogError("#1715#", 0);
            return 0;
        }
        if (s_estado.grupo.sobrecarga > DLGDATPL_AVISO_SOBRECARGA) aviso = true;
    }
    // Given once and after all the checks, so a refused acceptance shows its error alone.
    if (aviso) aviso_interno("#1671#", FALSO);
    return 1;
}

// Copies the accepted data into the caller's result, floors from the bottom up. Names and seismic
// data are duplicated because the state's own are freed right after; concrete and coefficients
// come from the template floor.
void crea_resultado(const dlgdatpl_defectos_t *d, BOOL con_datos_grupo, dlgdatpl_resultado_t *res)
{
    const uint16_t n = (uint16_t)s_estado.filas.size();
    res->numPlantas = n;
    res->plantas = (planta_t *)mem_calloc(n, sizeof(planta_t));
    for (uint16_t i = 0; i < n; i++) {
        planta_t &p = res->plantas[i];
        p.nombrePlanta = cad_duplica(s_estado.filas[i].nombre.c_str());
        p.altura = s_estado.filas[i].altura;
        p.horm_pilares_y_pantallas = d->plantilla->horm_pilares_y_pantallas;
        p.horm_adicional = d->plantilla->horm_adicional;
        obra_copia_coeficientes(p.coefPilaresHorm, d->plantilla->coefPilaresHorm);
        obra_copia_coeficientes(p.coefPilaresAcero, d->plantilla->coefPilaresAcero);
        p.anchoVientoX = p.anchoVientoY = -1.0;
    }
    if (s_estado.dialogo == DLGDATPL_DIALOGO_GRUPO && n >= 2 && s_estado.con_nombre)
        res->nombreGrupo = cad_duplica(s_estado.grupo.nombre.c_str());
    if (!con_datos_grupo) return;
    const bool uno = s_estado.dialogo == DLGDATPL_DIALOGO_GRUPO;
    // One group for all the floors when the dialog asks for a group name, otherwise a group per
    // floor: 3 separate floors give 3 entries in each array below.
    res->numGrupos = uno ? 1 : n;
    res->sobrecargaUso = (double *)mem_calloc(res->numGrupos, sizeof(double));
    res->cargasMuertas = (double *)mem_calloc(res->numGrupos, sizeof(double));
    res->sismo = (datsismo_grupo_t **)mem_calloc(res->numGrupos, sizeof(datsismo_grupo_t *));
    for (uint16_t i = 0; i < res->numGrupos; i++) {
        const fila_t &f = uno ? s_estado.grupo : s_estado.filas[i];
        // A load never given is handed over as 0, so the caller doesn't meet the -1 used inside
        // the dialog.
        res->sobrecargaUso[i] = f.sobrecarga < 0.0 ? 0.0 : f.sobrecarga;
        res->cargasMuertas[i] = f.cargas < 0.0 ? 0.0 : f.cargas;
        res->sismo[i] = f.sismo != NULL ? datsismo_duplica_grupo(f.sismo) : NULL;
    }
}

}  // namespace

// Gives the list the text of a cell in the state's one buffer, overwritten by the next call; a
// height or load not given shows as an empty text.
static void *dato(int16_t, int16_t lin, int16_t col)
{
    s_estado.celda[0] = '\0';
    if (lin < 0 || lin >= num_filas()) return s_estado.celda;
    const fila_t &f = fila_de_linea(lin);
    switch (col) {
    case 0: snprintf(s_estado.celda, sizeof s_estado.celda, "%d", (int)(s_estado.abajo + num_filas() - lin)); break;
    case 1: snprintf(s_estado.celda, sizeof s_estado.celda, "%s", f.nombre.c_str()); break;
    case 2:
        if (f.altura > 0.0) snprintf(s_estado.celda, sizeof s_estado.celda, "%.2f", f.altura);
        break;
    case 3: formatea_carga(f.sobrecarga, s_estado.celda, sizeof s_estado.celda); break;
    case 4: formatea_carga(f.cargas, s_estado.celda, sizeof s_estado.celda); break;
    default: break;
    }
    return s_estado.celda;
}

// Stores a committed cell in its row. A refused height or load leaves the row unchanged, and its
// position is noted so that item_lista returns to it at its next event.
static void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    if (lin < 0 || lin >= num_filas() || d == NULL) return;
    fila_t &f = fila_de_linea(lin);
    const char *t = (const char *)d;
    bool bien = true;
    switch (col) {
    case 1: {
        char *n = cad_duplica_sin_blancos_finales(t);
        f.nombre = n != NULL ? n : "";
        if (n != NULL) cad_libera(n);
        break;
    }
    case 2: bien = lee_altura(t, &f.altura); break;
    case 3: bien = lee_carga(t, &f.sobrecarga); break;
    case 4: bien = lee_carga(t, &f.cargas); break;
    default: break;
    }
    if (!bien) {
        s_estado.rechazo_lin = lin;
        s_estado.rechazo_col = col;
        rechaza(col, t);
        // a commit by the focus leaving the list: the focus comes back to it
        qitem it = s_estado.dlg != NULL ? dlg_GetItem(s_estado.dlg, IT_LISTA) : NULL;
        qlista l = it != NULL ? li_Lista(it) : NULL;
        // The focus is given back only if the edit window still exists and doesn't have it
        // already.
        if (l != NULL && l->edtext != NULL && plat_ventana_valida(l->edtext) && plat_ventana_foco() != l->edtext)
            plat_ventana_pon_foco(l->edtext);
    }
}

void dlgdatpl_pon_observador(dlg_func_t func) { s_observador = func; }

// Each array is tested on its own, since a result without group data holds just the floors. The
// result is emptied at the end, so calling this again on it frees nothing twice.
void dlgdatpl_libera(dlgdatpl_resultado_t *res)
{
    if (res == NULL) return;
    for (uint16_t i = 0; res->plantas != NULL && i < res->numPlantas; i++)
        if (res->plantas[i].nombrePlanta != NULL) cad_libera(res->plantas[i].nombrePlanta);
    if (res->plantas != NULL) mem_free(res->plantas);
    if (res->nombreGrupo != NULL) cad_libera(res->nombreGrupo);
    for (uint16_t i = 0; res->sismo != NULL && i < res->numGrupos; i++) datsismo_libera_grupo(&res->sismo[i]);
    if (res->sismo != NULL) mem_free(res->sismo);
    if (res->sobrecargaUso != NULL) mem_free(res->sobrecargaUso);
    if (res->cargasMuertas != NULL) mem_free(res->cargasMuertas);
    *res = dlgdatpl_resultado_t{};
}

BOOL dlgdatpl_datos_plantas(const obra_t *obra, uint16_t plantas_abajo, BOOL pedir_nombre, BOOL con_datos_grupo,
                            const dlgdatpl_defectos_t *defectos, dlgdatpl_resultado_t *res)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(defectos);
    ASERTO_PUNTERO(res);
    // Up to here the result is untouched; from the next line on it is emptied without freeing, so
    // arrays from an earlier run must be released first. After a cancel it stays empty.
    if (obra == NULL || defectos == NULL || defectos->plantilla == NULL || res == NULL) return FALSO;
    *res = dlgdatpl_resultado_t{};
    // A running dialog has at least one row, so this catches a second dialog started inside the
    // first.
    ASERTO(s_estado.filas.empty());
    // Asking for a name wins over asking for group data: with both set, the floors form one named
    // group.
    const int16_t dialogo = pedir_nombre      ? DLGDATPL_DIALOGO_GRUPO
                            : con_datos_grupo ? DLGDATPL_DIALOGO_SUELTAS
                                              : DLGDATPL_DIALOGO_PLANTAS;
    qdlog dlg = res_LeeDialogo(EP_RECURSOS, dialogo, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    // Registered once, at the first run. As s_estado was built earlier, the exit handler runs
    // before its destructor, while the rows can still be read.
    static const bool s_al_salir = std::atexit(libera_estado) == 0;
    (void)s_al_salir;
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.dlg = dlg;
    s_estado.dialogo = dialogo;
    s_estado.abajo = plantas_abajo;
    s_estado.def_sobrecarga = defectos->sobrecargaUso != NULL ? *defectos->sobrecargaUso : -1.0;
    s_estado.def_cargas = defectos->cargasMuertas != NULL ? *defectos->cargasMuertas : -1.0;
    // The caller's seismic data come first, then data made from the job's own; with neither, the
    // rows carry none.
    s_estado.def_sismo = defectos->sismo != NULL  ? datsismo_duplica_grupo(defectos->sismo)
                         : obra->sismo != NULL    ? datsismo_crea_grupo(obra->sismo)
                                                  : NULL;
    s_estado.grupo.sobrecarga = s_estado.def_sobrecarga;
    s_estado.grupo.cargas = s_estado.def_cargas;
    s_estado.grupo.sismo = s_estado.def_sismo != NULL ? datsismo_duplica_grupo(s_estado.def_sismo) : NULL;
    msg_inic_textos(EP_RECURSOS, (uint16_t)(sizeof s_indices / sizeof s_indices[0]), s_indices);
    const bool estructura = con_estructura();
    // The load fields belong to the named group in a job with structure; with separate groups the
    // loads are typed in the list's columns.
    for (int16_t id : {IT_ETIQUETA_SOBRECARGA, IT_ETIQUETA_CARGAS, IT_SOBRECARGA, IT_CARGAS, IT_UNIDAD_SOBRECARGA,
                       IT_UNIDAD_CARGAS})
        muestra(id, estructura && dialogo == DLGDATPL_DIALOGO_GRUPO);
    pon_texto(IT_UNIDAD_SOBRECARGA, conv_texto_unidad(CNV_CARGA_SUPERFICIE));
    pon_texto(IT_UNIDAD_CARGAS, conv_texto_unidad(CNV_CARGA_SUPERFICIE));
    if (dialogo != DLGDATPL_DIALOGO_GRUPO) {
        muestra(IT_NOMBRE, false);
        muestra(IT_ROTULO, false);
    }
    // Must follow the defaults, the dialog number and the count of floors below, all of which it
    // reads to build the first row.
    fija_num_plantas(1);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_LISTA), item_lista);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_NUMERO), item_numero);
    if (dlg_GetItem(dlg, IT_NOMBRE) != NULL) dlg_SetFuncItem(dlg_GetItem(dlg, IT_NOMBRE), item_nombre);
    if (dlg_GetItem(dlg, IT_SOBRECARGA) != NULL) dlg_SetFuncItem(dlg_GetItem(dlg, IT_SOBRECARGA), item_carga);
    if (dlg_GetItem(dlg, IT_CARGAS) != NULL) dlg_SetFuncItem(dlg_GetItem(dlg, IT_CARGAS), item_carga);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, valida);
    // Has to come before libera_estado, which empties the rows it copies from.
    if (r == 1) crea_resultado(defectos, con_datos_grupo && (dialogo != DLGDATPL_DIALOGO_PLANTAS), res);
    msg_fin_textos();
    dlg_LiberaDlog(dlg);
    libera_estado();
    return r == 1 ? CIERTO : FALSO;
}
