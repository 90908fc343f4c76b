// va.cpp - the current beam option (va.h).
#define MODULO_FUENTE "va (UNIDIR)"

#include "va.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <cstdlib>
#include <initializer_list>

#include "confgce.h"
#include "convers.h"
#include "dgmur.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "murobra.h"
#include "rcpselec.h"
#include "opcentor.h"
#include "refmens.h"
#include "textuni.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vigcota.h"
#include "vigmuro.h"
#include "vigopc.h"
#include "ctrlmenu.h"
#include "dsvdlg.h"
#include "entrviga.h"
#include "escalas.h"
#include "menutext.h"
#include "mensajes.h"
#include "obra.h"
#include "obramat.h"
#include "ope.h"
#include "planta.h"
#include "punto.h"
#include "sonido.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"

// Rows of menu 0. Row 4 is the fallback of fila_de_vuelta, row 5 takes over when the beam picked
// on the plan is a wall, and row 19 is a recorded row that is not returned to.
#define FILA_ENTRADA_VIGAS 4
#define FILA_ENTRADA_MUROS 5
#define FILA_ENCUENTROS 19
#define TECLA_RETORNO 13
#define TECLA_ESCAPE 27

static int16_t s_ultima_opcion_viga = -1;
// While this is on, va_opcion_viga_actual sends its calls to elige instead of opening the dialog.
static BOOL s_eligiendo = FALSO;

void va_ultima_opcion_viga(int16_t fila) { s_ultima_opcion_viga = fila; }
int16_t va_fila_ultima_opcion_viga(void) { return s_ultima_opcion_viga; }
BOOL va_eligiendo_viga(void) { return s_eligiendo; }

// Declared ahead because the panel state it clears is defined further down.
static void info_reinicia(void);

void va_reinicia(void)
{
    s_ultima_opcion_viga = -1;
    s_eligiendo = FALSO;
    info_reinicia();
}

// The dialog works on the current beam's own section data, not on a copy. A missing section gives
// 0, which va_opcion_viga_actual handles like any result other than 2: it goes back to the last
// beam option.
int16_t va_edita_viga_actual(void)
{
    datosSeccionViga *sec = confgce_datos_viga_actual();
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return 0;
    ASERTO(sec->tipoViga != VMURO_OBRA && sec->tipoViga != ERROR_TIPO_VIGA);
    ASERTO(confgce_esta_seleccionada_VigaActual());
    return dsv_selecciona_tipo_viga(vdefObra.normaHorm, &vdefObra, sec, CIERTO, FALSO, 0.0, 0.0);
}

// The row to go back to after the dialog.
static int16_t fila_de_vuelta(void)
{
    int16_t fila = s_ultima_opcion_viga;
    if (fila == -1 || fila == FILA_ENCUENTROS) fila = FILA_ENTRADA_VIGAS;
    // The bound is tested before menus[0] is indexed, so a recorded row past the end of the menu
    // ends up as row 4, just like a disabled one. A row of 0 or below passes unchanged, and the
    // caller then ends the option.
    if (fila > 0 && (fila >= MENU_NUMOPS || menus[0][fila].selec != MENU_HABILITADA)) fila = FILA_ENTRADA_VIGAS;
    return fila;
}

// A pick on the plan while the option waits for one.
static int elige(void *contexto)
{
    planta_uni_t *planta = (planta_uni_t *)contexto;
    punto_t p = {0, 0};
    char tecla = 0;
    const int16_t ev = lee_evento_operacion(&p, &tecla);
    // Only event kinds 1 and 8 can carry an answer. Anything else returns 0, and the option goes
    // on waiting with the flag still on.
    if (ev != 1 && ev != 8) return 0;
    if ((ev == 1 && tecla == '1') || (ev == 8 && tecla == TECLA_RETORNO)) {
        viga_t *vi = planta != NULL ? vi_viga_mas_cercana(&p, pl_vigas(planta), 0) : NULL;
        // A miss or a BABACO beam just beeps. The flag stays on, so the user can point again
        // without passing through the dialog.
        if (vi == NULL || vi_tipo(vi) == BABACO) {
            sonido_pitido(0);
            return 0;
        }
        // Cleared before either way out, so the next run of the option opens the dialog instead of
        // waiting for another pick.
        s_eligiendo = FALSO;
        // A wall's section is never copied into the current beam. Its wall data is taken instead
        // and the wall entry row takes over, which the 1 reports.
        if (vi_tipo(vi) == VMURO_OBRA) {
            ev_toma_datos_muro_de_viga(vi, pl_obra(planta));
            ctrlm_activa_opcion(0, FILA_ENTRADA_MUROS, contexto);
            return 1;
        }
        // The copy overwrites the current beam's section. The function then returns 0 with the
        // flag off, so the next call opens the dialog on the copied section.
        vsec_copia_con_sentido(FALSO, FALSO, vi_seccion(vi), confgce_datos_viga_actual());
    } else if ((ev == 1 && tecla == '2') || (ev == 8 && tecla == TECLA_ESCAPE)) {
        // Cancelling leaves the current section as it was. The next call opens the dialog again.
        s_eligiendo = FALSO;
    }
    return 0;
}

int va_opcion_viga_actual(char tecla, int opcion, void *contexto)
{
    (void)tecla;
    if (opcion == -1) {
        s_eligiendo = FALSO;
        return -1;
    }
    if (s_eligiendo) return elige(contexto);
    met_fin_mensaje();
    // Taken before the dialog runs, since the dialog gets vdefObra itself and may change it. The
    // comparison afterwards needs the old width.
    const double anchoBovedilla = obra_ancho_bovedilla_rebajada(&vdefObra);
    // va_edita_viga_actual asserts that the current beam is selected, so this has to come first.
    if (!confgce_esta_seleccionada_VigaActual()) confgce_selecciona_VigaActual();
    const int16_t r = va_edita_viga_actual();
    // The dialog's lattice options may have changed the lowered-block
    // width: the flanged beams of every group follow it.  The rebuild walks
    // the groups, so the option goes on with the floor current after it.
    if (fabs(obra_ancho_bovedilla_rebajada(&vdefObra) - anchoBovedilla) > 0.00005 && ope_GrupoActual != NULL) {
        ope_rehace_vigas_con_alas(ope_GrupoActual);
        if (ope_GrupoActual != NULL) contexto = ope_GrupoActual;
    }
    if (r == 2) {
        // Result 2 asks for a pick on the plan. The flanged beams have already been rebuilt by
        // now, so a changed block width is not lost on this path.
        s_eligiendo = CIERTO;
        return 0;
    }
    const int16_t fila = fila_de_vuelta();
    if (fila <= 0) return -1;
    ctrlm_activa_opcion(0, fila, contexto);
    return 1;
}

void va_linea_info(const char *izq, const char *der, char *buf, int w)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL) return;
    if (izq == NULL) izq = "";
    if (der == NULL) der = "";
    ASERTO(w >= 0);
    if (w < 0) w = 0;
    // Room left for der once izq is written. With w 10, izq "ab" and der "xyz", n is 8: der is
    // padded to 8 and the line has 10 characters plus the closing blank.
    const int n = w - (int)strlen(izq);
    int r;
    // The test is strict, so a der that exactly fills the room takes the other branch and still
    // gets a blank between the texts, making the line longer than w. It also keeps a negative n
    // away from %*s, which would read it as left alignment.
    if ((int)strlen(der) < n) r = snprintf(buf, TAM_MAX_LINEA_INFO, "%s%*s ", izq, n, der);
    else r = snprintf(buf, TAM_MAX_LINEA_INFO, "%s %s ", izq, der);
    // r is the length the whole line would have had, so this reports a line that snprintf cut. buf
    // is terminated either way.
    ASERTO(r >= 0 && r < TAM_MAX_LINEA_INFO);
}

/* ---------------------------------------------------------------- the beam information panel */

#define TIPO_PLANTA "struct planta_uni_t *"

// Borrowed pointers to what is highlighted now. quita_resaltado uses both, so they must still
// point to a live beam and floor when it runs.
static viga_t *s_vigaInformacion = NULL;
static planta_uni_t *s_plantaInformacion = NULL;
static int s_numero = 0;
static char s_lineas[NUM_LINEAS_INFO_MAX][TAM_MAX_LINEA_INFO];
// Points into s_lineas or at s_vacia and ends in NULL. Each call of va_lineas_info overwrites it,
// so a caller must be done with one panel before asking for the next.
static const char *s_panel[NUM_LINEAS_INFO_MAX + 1];
static const char s_vacia[] = "";
static int s_verViab = -1;   // VERVIAB, read once

static BOOL ver_viab(void)
{
    // Only the presence of the variable counts, not its value. -1 means not asked yet, and
    // info_reinicia goes back to it so that the environment is read again.
    if (s_verViab < 0) s_verViab = getenv("VERVIAB") != NULL ? 1 : 0;
    return s_verViab == 1;
}

viga_t *va_viga_informacion(void) { return s_vigaInformacion; }

// Whether the conversions of formato are exactly those of tipos, one
// letter each: 'd' an integer, 'f' a floating value, 's' a string.
static BOOL formato_de(const char *formato, const char *tipos)
{
    if (formato == NULL || tipos == NULL) return FALSO;
    // Walks the text and uses up one letter of tipos per conversion. "%.2f L/%g" passes against
    // "ff"; against "f" it fails at %g, where no letter is left.
    for (const char *c = formato; *c != '\0'; c++) {
        if (*c != '%') continue;
        // A doubled percent sign prints itself and takes no argument, so it uses up no letter.
        if (*++c == '%') continue;
        while (*c != '\0' && strchr("-+ #0", *c) != NULL) c++;
        while (*c >= '0' && *c <= '9') c++;
        if (*c == '.') {
            c++;
            while (*c >= '0' && *c <= '9') c++;
        }
        if (*c == 'l') c++;
        char clase = 0;
        if (*c == 'd' || *c == 'i') clase = 'd';
        else if (*c == 'f' || *c == 'g' || *c == 'e') clase = 'f';
        else if (*c == 's') clase = 's';
        // Any other conversion is refused, a '*' width included. So is a lone % at the end of the
        // text, which returns here before the loop can step past the terminator.
        if (clase == 0 || *tipos != clase) return FALSO;
        tipos++;
    }
    // Letters left over mean that the text asks for fewer values than the caller passes, and that
    // is refused too.
    return *tipos == '\0';
}

// src into dst, cut to what dst holds.
static void copia_cortada(char *dst, size_t tam, const char *src)
{
    if (tam == 0) return;
    size_t n = src != NULL ? strlen(src) : 0;
    // Leaves room for the terminator: a buffer of 40 keeps at most 39 characters. A NULL src gives
    // an empty string.
    if (n >= tam) n = tam - 1;
    if (n > 0) memcpy(dst, src, n);
    dst[n] = '\0';
}

// Text n of the current catalog into buf, cut to it.
static void texto_catalogo(int n, char *buf, size_t tam) { copia_cortada(buf, tam, msg_texto_actual((uint16_t)n)); }

static void texto_tipo(int tipo, uint16_t familia, char *buf, size_t tam)
{
    int n = 0;
    switch (tipo) {
    case VPLANA: n = 487; break;
    case VPLANA_BOVEDILLA: n = 492; break;
    case VCELOSIA: n = 489; break;
    case VPRETENSADA: n = 1323; break;
    case VTIPO_6: n = 650; break;
    case VTIPO_7: n = 1324; break;
    case VCIMENTACION: n = 525; break;
    case VTIPO_26: n = 1325; break;
    case VTIPO_27: n = 1326; break;
    case BABACO: n = 1407; break;
    case VT_CANTOF: n = 488; break;
    case VT_INV_CANTOF: n = 491; break;
    case VPIL_PANTALLA: n = 1406; break;
    case VCAB_COLABORANTE: n = 1503; break;
    // Returns at once, so an unknown type shows its number and never reaches the catalog.
    default: snprintf(buf, tam, "ERROR, TIPO: %d ", tipo); return;
    }
    texto_catalogo(n, buf, tam);
    if (tipo == VPRETENSADA) {
        // The family number goes into the text only when it asks for one integer.
        char formato[TAM_MAX_LINEA_INFO];
        // The format has to be a copy, because snprintf must not read its format from the buffer
        // it is writing to.
        snprintf(formato, sizeof formato, "%s", buf);
        if (formato_de(formato, "d")) snprintf(buf, tam, formato, (int)familia);
    }
}

// "label value" with the value to two decimals.
static void etiqueta(int n, double v, char *buf, size_t tam)
{
    char t[TAM_MAX_LINEA_INFO];
    texto_catalogo(n, t, sizeof t);
    char valor[32];
    snprintf(valor, sizeof valor, "%.2f", v);
    const std::string linea = std::string(t) + " " + valor;   // cut to the caller's room
    snprintf(buf, tam, "%s", linea.c_str());
}

int va_lineas_info(viga_t *vi, int numero, planta_uni_t *pl, const char ***lineas)
{
    ASERTO(vi != NULL && pl != NULL);
    int n = 0;
    // Done before the argument check, so a caller that ignores the count still gets a list ending
    // in NULL when there is no beam or floor.
    s_panel[0] = NULL;
    if (lineas != NULL) *lineas = s_panel;
    if (vi == NULL || pl == NULL) return 0;
    obra_t *obra = pl_obra(pl);
    const int tipo = vi_tipo(vi);
    double ancho = vi_ancho(vi), sup = 0, inf = 0, desnivel = 0, cforj = 0;
    double canto = vi_cotas_bas(pl, vi, &sup, &inf, &desnivel, &cforj);
    double izq = 0, der = 0, total = 0, desc = 0;
    if (vi_tipo_con_canto(tipo) || tipo == VMURO_OBRA) {
        izq = vi_ala_izquierda(vi);
        der = vi_ala_derecha(vi);
    }
    // The width shown leaves out both wings: a beam of 60 with wings of 10 and 15 shows 35.00. For
    // types without wings both are 0 and nothing changes.
    ancho -= izq + der;
    uint16_t familia = 0;
    int textoDesc = 0;
    // For a prestressed beam the depth from vi_cotas_bas becomes the total, and the depth line
    // shows vi_canto_tacon_pretensada instead. total stays 0 for every other type, so its line
    // appears only here.
    if (tipo == VPRETENSADA) {
        total = canto;
        canto = vi_canto_tacon_pretensada(vi);
        desc = vi_descuelgue_pretensada(vi);
        familia = vi_indice_pretensada(vi);
        textoDesc = 1332;
    } else if (vi_tipo_descolgada(tipo) && izq + der > 0) {
        vi_descuelgue(pl, vi, &desc);
        textoDesc = 1331;
    }
    // Soil or deflection lines, which set the panel's width.
    char terreno[2][TAM_MAX_LINEA_INFO] = {"", ""};
    char flecha[2][TAM_MAX_LINEA_INFO] = {"", ""};
    // These texts are built before the first panel line because linea pads to w, and w depends on
    // the longest of them.
    const BOOL cimentacion = vi_es_viga_cimentacion(vi, obra);
    if (cimentacion) {
        double tension = 0;
        const double balasto = vi_datos_terreno(vi, &tension, obra);
        char t[TAM_MAX_LINEA_INFO];
        texto_catalogo(531, t, sizeof t);
        char largo[400];
        snprintf(largo, sizeof largo, " %s: %.0f %s", t, conv_convierte(1, 12, tension), conv_texto_unidad(12));
        copia_cortada(terreno[0], sizeof terreno[0], largo);
        texto_catalogo(532, t, sizeof t);
        snprintf(largo, sizeof largo, " %s: %.0f %s", t, conv_convierte(1, 37, balasto), conv_texto_unidad(37));
        copia_cortada(terreno[1], sizeof terreno[1], largo);
    } else {
        double f = 0, rel = 0, fscu = 0, relscu = 0;
        // When vi_flechas returns 0 both texts stay empty. The width then rests on its minimum and
        // the deflection block is left out.
        if (vi_flechas(vi, &f, &rel, &fscu, &relscu) != 0) {
            if (obra != NULL && obra->normaHorm == 5) {
                if (f != 0) snprintf(flecha[0], sizeof flecha[0], " F.Tot.: %g cm L/%g", f, rel);
                else snprintf(flecha[0], sizeof flecha[0], " F.Tot.: 0 cm.");
                if (fscu != 0) snprintf(flecha[1], sizeof flecha[1], " F. SCU: %g cm L/%ld", fscu, (long)relscu);
                else snprintf(flecha[1], sizeof flecha[1], " F. SCU: 0 cm.");
            } else if (f != 0) {
                const char *formato = tu_texto(25);
                if (formato_de(formato, "ff")) snprintf(flecha[0], sizeof flecha[0], formato, f, rel);
                else snprintf(flecha[0], sizeof flecha[0], "%s", formato != NULL ? formato : "");
            } else {
                snprintf(flecha[0], sizeof flecha[0], "%s", tu_texto(24) != NULL ? tu_texto(24) : "");
            }
        }
    }
    int w = 25;
    for (const char *t : {terreno[0], terreno[1], flecha[0], flecha[1]})
        if ((int)strlen(t) > w) w = (int)strlen(t);
    // At 38 a padded line plus its closing blank has 39 characters, which with the terminator
    // fills the 40 of the buffer.
    if (w > TAM_MAX_LINEA_INFO - 2) w = TAM_MAX_LINEA_INFO - 2;

    auto linea = [&](const char *a, const char *b) {
        // n stops at 14 and further lines are dropped silently. vacia and sola keep the same
        // limit, so there is always a slot for the closing NULL.
        if (n >= NUM_LINEAS_INFO_MAX - 1) return;
        va_linea_info(a, b, s_lineas[n], w);
        s_panel[n] = s_lineas[n];
        n++;
    };
    auto vacia = [&]() {
        if (n < NUM_LINEAS_INFO_MAX - 1) s_panel[n++] = s_vacia;
    };
    // Used for texts that already carry their own leading blank and must not be aligned again.
    auto sola = [&](const char *t) {   // a line as it was built, within its buffer
        if (n >= NUM_LINEAS_INFO_MAX - 1) return;
        snprintf(s_lineas[n], TAM_MAX_LINEA_INFO, "%s", t);
        s_panel[n] = s_lineas[n];
        n++;
    };
    char cab[TAM_MAX_LINEA_INFO], clase[TAM_MAX_LINEA_INFO], a[TAM_MAX_LINEA_INFO], b[TAM_MAX_LINEA_INFO];
    if (vi_tiene_serie_armado(vi) && vi_serie_armado(vi) != 0) {
        char serie[TAM_MAX_LINEA_INFO];
        texto_catalogo(1322, serie, sizeof serie);
        char largo[2 * TAM_MAX_LINEA_INFO];
        snprintf(largo, sizeof largo, " %-3d %s %-2d", numero, serie, (int)vi_serie_armado(vi));
        copia_cortada(cab, sizeof cab, largo);
    } else {
        snprintf(cab, sizeof cab, " %-3d", numero);
    }
    texto_tipo(tipo, familia, clase, sizeof clase);
    linea(cab, clase);
    // These two types show neither width nor depth. The lines further down still depend on their
    // own values.
    const BOOL soloCabecera = tipo == BABACO || tipo == VPIL_PANTALLA;
    if (!soloCabecera) {
        vacia();
        etiqueta(1327, ancho, a, sizeof a);
        if (tipo == VTIPO_7 || tipo == VTIPO_26 || tipo == VTIPO_27) {
            linea("", a);
        } else {
            etiqueta(1328, canto, b, sizeof b);
            linea(a, b);
        }
    }
    // The comma keeps both calls under the if. Split into two statements without braces, the line
    // would be added for every beam, with whatever b held last.
    if (total > 0) etiqueta(1337, total, b, sizeof b), linea("", b);
    if (izq > 0) etiqueta(1329, izq, b, sizeof b), linea("", b);
    if (der > 0) etiqueta(1330, der, b, sizeof b), linea("", b);
    if (desc > 0 && textoDesc != 0) etiqueta(textoDesc, desc, b, sizeof b), linea("", b);
    // Tested against 0 and not for being positive, because a level can be negative and still has
    // to be shown.
    if (sup != 0) etiqueta(537, sup, b, sizeof b), linea("", b);
    if (cimentacion) {
        sola(terreno[0]);
        sola(terreno[1]);
    }
    if (vi_es_armable(vi)) {
        // the minimum-moment percentages, "*" first when they are the job's
        int8_t neg = 0, pos = 0;
        BOOL aplica = FALSO;
        const int origen = vi_momentos_minimos(&neg, &pos, vi, &aplica, pl_nGrupo_planta(pl));
        // No line when vi_momentos_minimos gives no origin or when both percentages are 0.
        if (origen != 0 && (neg != 0 || pos != 0)) {
            char t[TAM_MAX_LINEA_INFO], p[TAM_MAX_LINEA_INFO];
            texto_catalogo(aplica ? 1335 : 1336, t, sizeof t);
            if (aplica && formato_de(t, "dd")) snprintf(p, sizeof p, t, (int)neg, (int)pos);
            else snprintf(p, sizeof p, "%s", t);
            // The asterisk replaces the first character of the text instead of being put before
            // it, so the length does not change.
            if (origen == 1 && p[0] != '\0') p[0] = '*';
            sola(p);
        }
    }
    // A foundation beam never gets past this test, as its deflection texts were left empty above.
    if (vi_es_armable(vi) && flecha[0][0] != '\0') {
        vacia();
        sola(flecha[0]);
        if (flecha[1][0] != '\0') sola(flecha[1]);
    }
    s_panel[n] = NULL;
    return n;
}

// The part of p-q inside the visible window; the ends themselves when the
// segment does not cross it.  The window is in the view's frame, so the
// ends are clipped there; the view is linear, so the fractions found along
// the turned segment cut the plan segment at the same points.
static void ancla(const punto_t *p, const punto_t *q, punto_t *a, punto_t *b)
{
    *a = *p;
    *b = *q;
    dp_pon_ventana_visible();   // the view shown now, zoomed or not, whatever was drawn last
    punto_t vp = *p, vq = *q;
    esc_PuntoAVista(&vp);
    esc_PuntoAVista(&vq);
    const double dx = q->x - p->x, dy = q->y - p->y;
    const double vx = vq.x - vp.x, vy = vq.y - vp.y;
    double t0 = 0, t1 = 1;
    // Liang-Barsky clipping: one entry per window side, with t running from 0 at p to 1 at q. With
    // x from -10 to 30 in a window of 0 to 20, the left side gives -10 / -40 = 0.25 and the right
    // side 30 / 40 = 0.75, so the middle half is kept.
    const double pp[4] = {-vx, vx, -vy, vy};
    const double qq[4] = {vp.x - s_ventana_min.x, s_ventana_max.x - vp.x, vp.y - s_ventana_min.y,
                          s_ventana_max.y - vp.y};
    for (int i = 0; i < 4; i++) {
        // Parallel to this side, which also avoids a division by zero. Outside it nothing is
        // visible and the whole segment stands; inside it the side sets no limit.
        if (pp[i] == 0) {
            if (qq[i] < 0) return;
            continue;
        }
        const double r = qq[i] / pp[i];
        // A negative value means that the segment enters through this side, so the latest entry
        // counts; otherwise it leaves, and the earliest exit counts.
        if (pp[i] < 0) t0 = std::fmax(t0, r);
        else t1 = std::fmin(t1, r);
    }
    // It would leave before it enters, so it misses the window and a and b keep the full ends.
    if (t0 > t1) return;
    *a = {p->x + t0 * dx, p->y + t0 * dy};
    *b = {p->x + t1 * dx, p->y + t1 * dy};
}

static void quita_resaltado(void)
{
    // Repeats the call that highlighted the shown beam. The beam is forgotten right after, so a
    // second call of this function draws nothing.
    if (s_vigaInformacion != NULL && s_plantaInformacion != NULL)
        dv_resalta_vigas_de_seccion(vi_seccion(s_vigaInformacion), s_vigaInformacion, s_plantaInformacion);
    s_vigaInformacion = NULL;
}

void va_info_viga(viga_t *vi, int numero, uint16_t grupo, planta_uni_t *pl)
{
    (void)grupo;
    ASERTO(vi != NULL && pl != NULL);
    if (vi == NULL || pl == NULL) return;
    rf_borra_todos();
    // Switched on before quita_resaltado, which draws as well. info_termina likewise switches it
    // off only after its own call.
    dv_pon_resaltar_secciones(CIERTO);
    quita_resaltado();
    dv_resalta_vigas_de_seccion(vi_seccion(vi), vi, pl);
    s_plantaInformacion = pl;
    if (vi_tipo(vi) == VMURO_OBRA) {
        obra_t *obra = pl_obra(pl);
        const datosMuro *dm = vi_seccion(vi)->datos;
        // The section holds just the wall's id, so the wall is looked up in the job. If it is not
        // found the dialog is skipped and the rest of the branch runs as usual.
        const muro_t *m = dm != NULL && obra != NULL ? mur_busca_muro(dm->idMuro, obra_muros(obra)) : NULL;
        if (m != NULL) {
            punto_t org, ext;
            mur_puntos(&org, &ext, m);
            double l = 0, c = 1, sn = 0;
            p_parametros_segmento(&org, &ext, &l, &c, &sn);
            // Read-only, on a copy: the job's wall stays where it is.
            muro_t *copia = mur_copia(m, obra, FALSO);
            dgmur_edita_muro(obra, &copia, FALSO, CIERTO, CIERTO, FALSO, c, sn);
            mur_libera(copia, obra);
        }
        // A wall has no panel and is not kept as the beam shown: its highlight call is repeated
        // here, once the dialog is over, and not left to quita_resaltado.
        dv_resalta_vigas_de_seccion(vi_seccion(vi), vi, pl);
        dv_pon_resaltar_secciones(FALSO);
        s_vigaInformacion = NULL;
        return;
    }
    s_vigaInformacion = vi;
    s_numero = numero;
    const char **lineas = NULL;
    va_lineas_info(vi, numero, pl, &lineas);
    punto_t a, b;
    // The panel is tied to the part of the beam in view, so on a zoomed plan it does not go to an
    // end that is off the window.
    ancla(vi_punto_origen(vi), vi_punto_extremo(vi), &a, &b);
    rf_mensaje_en_segmento(lineas, &a, &b);
}

/* ---------------------------------------------------------------- the information option */

static planta_uni_t *planta_de(void *datos)
{
    // The tag has to be the one that va_opcion_informacion_viga gives to dgen_crea.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static viga_t *viga_numero(planta_uni_t *pl, int numero)
{
    // Beams are numbered from 1 in list order. A number outside the list gives NULL.
    int i = 1;
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl)), i++)
        if (i == numero) return static_cast<viga_t *>(l_dato(n));
    return NULL;
}

static void info_empieza(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    rcpopc_EsperaMagnitudCalculadora(rcp);
    char *t = msg_expande("#1368#");
    mens_pon_textos(t != NULL ? t : "", NULL, 7, 11);
    if (t != NULL) msg_libera(t);
}

static int16_t info_termina(rcpOpc *, vplan_salida_t *, void *, void *)
{
    met_fin_mensaje();
    rf_borra_todos();
    // Must come before s_plantaInformacion is cleared, since without the floor quita_resaltado
    // draws nothing.
    quita_resaltado();
    dv_pon_resaltar_secciones(FALSO);
    s_plantaInformacion = NULL;
    s_numero = 0;
    return 1;
}

static void info_selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *pl = planta_de(datos);
    if (pl == NULL || punto == NULL) return;
    sonido_pitido(0);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(pl), ver_viab() ? 1 : 0);
    if (vi == NULL) return;
    int numero = 1;
    // Counts the beams ahead of vi. vi comes from this same list, so the count ends on its place.
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL && l_dato(n) != vi; n = l_siguiente(n, pl_vigas(pl)))
        numero++;
    // Refused before anything changes: the panel on screen and s_numero stay with the previous
    // beam.
    if (vi_tipo(vi) == BABACO && !ver_viab()) {
        sonido_pitido(2);
        return;
    }
    // Set here too because va_info_viga returns before storing the number when the beam is a wall,
    // and info_siguiente goes on from it.
    s_numero = numero;
    va_info_viga(vi, numero, pl_nGrupo_planta(pl), pl);
}

// The step to the next beam.
static int16_t info_siguiente(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *pl = planta_de(datos);
    if (pl == NULL) return 0;
    const int total = (int)l_longitud(pl_vigas(pl));
    // From 0 it starts at beam 1, and it does not wrap. With three beams, the second a BABACO, it
    // goes from 1 to 3; the next step finds 4 above the total, beeps and leaves beam 3 shown.
    for (int numero = s_numero + 1;; numero++) {
        if (numero < 1 || numero > total) {
            sonido_pitido(2);
            return 0;
        }
        viga_t *vi = viga_numero(pl, numero);
        if (!ver_viab() && (vi_tipo(vi) == BABACO || vi_tipo(vi) == VPIL_PANTALLA)) continue;
        s_numero = numero;
        va_info_viga(vi, numero, pl_nGrupo_planta(pl), pl);
        sonido_pitido(0);
        return 0;
    }
}

static void info_numero(rcpOpc *, void *datos, void *, double valor)
{
    planta_uni_t *pl = planta_de(datos);
    // An infinite value or a NaN is dropped here, before the conversion to int.
    if (pl == NULL || !std::isfinite(valor)) return;
    // The fraction is cut off: 3.9 shows beam 3, and 0.9 becomes 0 and is refused. The range is
    // checked on the double, so an oversized number never reaches the cast. A typed number can
    // show the types that info_siguiente skips.
    const double numero = std::trunc(valor);
    if (numero < 1 || numero > (double)l_longitud(pl_vigas(pl))) {
        sonido_pitido(2);
        return;
    }
    sonido_pitido(0);
    s_numero = (int)numero;
    va_info_viga(viga_numero(pl, s_numero), s_numero, pl_nGrupo_planta(pl), pl);
}

int va_opcion_informacion_viga(char tecla, int opcion, void *planta)
{
    // The wrapper lives only for this call. The handlers take the floor out of it through
    // planta_de and must not keep it.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, info_empieza, info_termina,
                                          info_selecciona, info_siguiente, NULL, info_numero, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int vac_op_panel_viga(char tecla, int opcion, void *planta) { return va_opcion_informacion_viga(tecla, opcion, planta); }

static void info_reinicia(void)
{
    // Forgets the shown beam without drawing, so it does not need the beam or the floor to exist
    // still.
    s_vigaInformacion = NULL;
    s_plantaInformacion = NULL;
    s_numero = 0;
    s_verViab = -1;
}
