// visarml.cpp - the reinforcement view options (visarml.h).
#define MODULO_FUENTE "visarml (UNIDIR)"
#include "visarml.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "elcolor.h"
#include "listaitm.h"
#include "velkspy.h"
#include "obra.h"
#include "planta.h"
#include "recurgen.h"
#include "redibuja.h"
#include "veassert.h"
#include "velktxt.h"

// Keeps the slab reinforcement view options: a record of on/off flags plus a table with one colour
// per bar diameter of the materials. The same table of flag offsets drives the defaults, the
// indexed access and the stored block, while a second one ties the dialog's check boxes to those
// flags. The colour table starts empty and gets its size from a stored block or from the
// materials' count. The dialog works on the record held by confgce: colours change in it at once
// and are put back on cancel, flags are copied in only on acceptance.
#define VISARML_VERSION 1
#define NUM_DIAMETROS_MAX 127   // CHAR_MAX: the diameters fit a signed byte

namespace {

// One flag of the record: where it lies, the label written beside it in the stored block, and its
// value in a new record.
struct bandera_t {
    size_t desplazamiento;
    const char *etiqueta;
    BOOL defecto;
};

#define B(campo, etiqueta, defecto) {offsetof(opciones_vistas_armados_t, campo), etiqueta, defecto}
// Row order is both the index taken by visarml_bandera and the order in which flags are written
// and read. Moving or inserting a row therefore changes what an already stored block means. The
// array has OVA_NUM_OPCIONES entries, so a row left out would become a zeroed entry pointing at
// offset 0 with no label.
const bandera_t BANDERAS[OVA_NUM_OPCIONES] = {
    B(ver_longitudinales, "Activa opcion ver longitudinales", 1),
    B(ver_transversales, "Activa opcion ver transversales", 0),
    B(ver_superiores, "Activa opcion ver superiores", 0),
    B(ver_inferiores, "Activa opcion ver inferiores", 1),
    B(ver_longitud, "Activa Ver Longitud Armado", 1),
    B(ver_diametro, "Activa Ver Diametro Armado", 1),
    B(acotar_posicion, "Activa Acotar Posicion", 0),
    B(acotar_patillas, "Activa Acotar Patillas", 1),
    B(longitud_reparto, "Activa Longitud de Reparto de Armado de Losas", 0),
    B(ver_armaduras_base, "Ver Armaduras Base", 1),
    B(ver_armaduras_refuerzo, "Ver Armaduras Refuerzo", 1),
    B(ver_armaduras_predeterminadas, "Ver Armaduras Predeterminadas", 1),
    B(ver_armaduras_punzonamiento, "Ver Armaduras Punzonamiento y Cortante", 1),
    B(ver_diametro_punzonamiento, "Ver Diametro Punzonamiento", 1),
    B(reticular_agrupadas[0], "Ver Armaduras de Reticular Agrupadas (Planos)", 0),
    B(reticular_agrupadas[1], "Ver Armaduras de Reticular Agrupadas (Pantalla)", 0),
    B(reticular_distinta_longitud[0], "Ver Armaduras de Reticular de Distinta Longitud (Planos)", 1),
    B(reticular_distinta_longitud[1], "Ver Armaduras de Reticular de Distinta Longitud (Pantalla)", 0),
    B(linea_agrupacion[0], "Ver Linea de Agrupacion de Armado de Losas (Plano)", 1),
    B(linea_agrupacion[1], "Ver Linea de Agrupacion de Armado de Losas (Pantalla)", 1),
    B(numero_barras_paquete[0], "Ver Numero de Barras en Paquetes (Plano)", 0),
    B(numero_barras_paquete[1], "Ver Numero de Barras en Paquetes (Pantalla)", 0),
};
#undef B

// The dialog's check boxes and the flag each one shows (item 0 and 16 are
// captions, 15 the list of diameters).
struct casilla_t {
    int16_t item;
    size_t desplazamiento;
};
#define C(item, campo) {item, offsetof(opciones_vistas_armados_t, campo)}
// The item numbers follow the dialog resource, not the order of BANDERAS: lower face is item 6 and
// upper face item 7, while the flag table has upper before lower. Captions and the list are left
// out because the dialog loops treat each entry as a check box.
const casilla_t CASILLAS[] = {
    C(1, ver_armaduras_base), C(2, ver_armaduras_refuerzo), C(3, ver_armaduras_predeterminadas),
    C(4, ver_longitudinales), C(5, ver_transversales), C(6, ver_inferiores), C(7, ver_superiores),
    C(8, ver_diametro), C(9, ver_longitud), C(10, acotar_posicion), C(11, acotar_patillas),
    C(12, longitud_reparto), C(13, ver_armaduras_punzonamiento), C(14, ver_diametro_punzonamiento),
    C(17, reticular_agrupadas[0]), C(18, reticular_distinta_longitud[0]), C(19, linea_agrupacion[0]),
    C(20, numero_barras_paquete[0]), C(21, reticular_agrupadas[1]), C(22, reticular_distinta_longitud[1]),
    C(23, linea_agrupacion[1]), C(24, numero_barras_paquete[1]),
};
#undef C
enum { IT_CAPTION_VISTAS = 0, IT_LISTA = 15, IT_CAPTION_COLORES = 16, IT_AYUDA = 30, NUM_AYUDAS = 3 };
#define ANCHO_NOMBRE 10

// Gives a writable reference to the flag at an offset. The offset must come from offsetof on a
// BOOL member, since nothing here checks it.
BOOL &campo(opciones_vistas_armados_t *o, size_t desplazamiento)
{
    return *reinterpret_cast<BOOL *>(reinterpret_cast<char *>(o) + desplazamiento);
}

// Lives as long as the program, so the newer-version notice appears once however many blocks are
// read.
BOOL s_avisada_version = FALSO;

// While the dialog runs.
opciones_vistas_armados_t *s_opciones = NULL;

// Replaces the table and its count together, which keeps the rule that a count above zero goes
// with a table and zero goes with NULL. The old colours are lost and the new entries are zero
// until the caller fills them.
void pon_tabla(opciones_vistas_armados_t *o, uint16_t n)
{
    mem_free(o->colores_diametros);
    o->colores_diametros = NULL;
    o->numero_diametros = n;
    if (n > 0) o->colores_diametros = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
}

// An index outside the materials gives 0 mm, which visarml_color_defecto then turns into colour
// 15.
double diametro_mm(int indDiamAbs)
{
    if (indDiamAbs < 0 || indDiamAbs >= DatMater.numDiamsAbs) return 0.0;
    const diametro_t *d = dmater_diametro_abs((uint16_t)indDiamAbs);
    return d != NULL ? d->diametro_mm : 0.0;
}

}  // namespace

/* ---------------------------------------------------------------- the record */

opciones_vistas_armados_t *visarml_crea(int32_t norma)
{
    // Zeroed memory leaves the count at 0 and the table NULL, a valid empty state for
    // visarml_libera and visarml_color.
    opciones_vistas_armados_t *o = (opciones_vistas_armados_t *)mem_calloc(1, sizeof(opciones_vistas_armados_t));
    for (const bandera_t &b : BANDERAS) campo(o, b.desplazamiento) = b.defecto;
    // Applied after the general defaults, because these three values replace the ones just set by
    // the loop.
    if (norma == 5) {
        o->longitud_reparto = CIERTO;
        o->reticular_distinta_longitud[0] = FALSO;
        o->numero_barras_paquete[0] = CIERTO;
    }
    return o;
}

void visarml_libera(opciones_vistas_armados_t *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    ASERTO_TEXTO((o->numero_diametros > 0) == (o->colores_diametros != NULL),
                 "(numero_diametros > 0) == (colores_diametros != NULL)");
    mem_free(o->colores_diametros);
    mem_free(o);
}

BOOL *visarml_bandera(opciones_vistas_armados_t *o, int i)
{
    ASERTO_TEXTO(o != NULL && i >= 0 && i < OVA_NUM_OPCIONES, "o != NULL && i >= 0 && i < OVA_NUM_OPCIONES");
    if (o == NULL || i < 0 || i >= OVA_NUM_OPCIONES) return NULL;
    return &campo(o, BANDERAS[i].desplazamiento);
}

const char *visarml_etiqueta(int i) { return i >= 0 && i < OVA_NUM_OPCIONES ? BANDERAS[i].etiqueta : ""; }

/* ---------------------------------------------------------------- the stored block */

void visarml_version_nueva(unsigned version)
{
    // The mark is set before the notice is shown, so later calls return silently.
    if (s_avisada_version) return;
    s_avisada_version = CIERTO;
    aviso_interno("#1699#", FALSO, (int)version, (int)VISARML_VERSION);
}

void visarml_lee_graba(opciones_vistas_armados_t *o, FILE *f, BOOL grabar)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || f == NULL) return;
    uint16_t version = VISARML_VERSION;
    txt_ushort(&version, f, grabar);
    txt_comentario("Version", f, grabar);
    if (!grabar && version > VISARML_VERSION) {   // the defaults stay
        visarml_version_nueva(version);
        return;
    }
    // Flags are read into a copy, so a block refused further down leaves the record exactly as it
    // was.
    opciones_vistas_armados_t leidas = *o;
    for (int i = 0; i < OVA_NUM_OPCIONES; i++) {
        txt_bool(visarml_bandera(&leidas, i), f, grabar);
        txt_comentario(BANDERAS[i].etiqueta, f, grabar);
    }
    // When writing, this is the count stored; when reading, txt_ushort replaces it with the one in
    // the file.
    uint16_t n = o->numero_diametros;
    txt_ushort(&n, f, grabar);
    txt_comentario("Numero de diametros", f, grabar);
    if (grabar) {
        for (uint16_t i = 0; i < o->numero_diametros && o->colores_diametros != NULL; i++) {
            txt_ushort(&o->colores_diametros[i], f, CIERTO);
            txt_comentario("Color", f, CIERTO);
        }
        return;
    }
    if (n > NUM_DIAMETROS_MAX) return;   // no materials have so many: the record stays
    // The colours also go to a temporary first; the record's own table is replaced only after the
    // whole block has been read.
    std::vector<uint16_t> colores(n);
    for (uint16_t i = 0; i < n; i++) {
        txt_ushort(&colores[i], f, FALSO);
        txt_comentario("Color", f, FALSO);
    }
    // The copy must carry the record's present table, because pon_tabla frees that pointer right
    // after the assignment.
    leidas.colores_diametros = o->colores_diametros;
    leidas.numero_diametros = o->numero_diametros;
    *o = leidas;
    pon_tabla(o, n);
    // With a count of 0 the table is NULL, so there is nothing to copy into.
    if (n > 0) memcpy(o->colores_diametros, colores.data(), n * sizeof(uint16_t));
}

/* ---------------------------------------------------------------- colours */

uint16_t visarml_color_defecto(double d)
{
    // Each limit belongs to the lower band and the first match wins: 13 gives 14, 13.5 falls
    // through to 10, and 20.5 reaches the final 12.
    if (d <= 6) return 15;
    if (d <= 8) return 11;
    if (d <= 10) return 9;
    if (d <= 13) return 14;
    if (d <= 16) return 10;
    if (d <= 20) return 13;
    return 12;
}

// Returns how many entries were set, 0 when there is no table.
int visarml_colores_por_defecto(opciones_vistas_armados_t *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || o->colores_diametros == NULL) return 0;
    for (int i = 0; i < o->numero_diametros; i++) o->colores_diametros[i] = visarml_color_defecto(diametro_mm(i));
    return o->numero_diametros;
}

void visarml_ajusta_diametros(opciones_vistas_armados_t *o, int32_t norma)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    dmater_lee_datmater(norma, 1);
    ASERTO_TEXTO(DatMater.numDiamsAbs <= NUM_DIAMETROS_MAX, "DatMater.numDiamsAbs <= CHAR_MAX");
    // the table is sized to the count, whatever it is, so that no lookup
    // below the count reads past it
    const uint16_t n = DatMater.numDiamsAbs;
    // Only the count is compared. A table of the same length keeps the user's colours, even if the
    // diameters behind it differ; another length discards them all for defaults.
    if (o->numero_diametros == n && (n == 0 || o->colores_diametros != NULL)) return;
    pon_tabla(o, n);
    visarml_colores_por_defecto(o);
}

uint16_t visarml_color(const opciones_vistas_armados_t *o, int indDiamAbs)
{
    // Past the table, or without a record, the colour comes from the diameter itself, so drawing
    // code can call this before any table exists.
    if (o != NULL && o->colores_diametros != NULL && indDiamAbs >= 0 && indDiamAbs < o->numero_diametros)
        return o->colores_diametros[indDiamAbs];
    return visarml_color_defecto(diametro_mm(indDiamAbs));
}

/* ---------------------------------------------------------------- the dialog */

void *visarml_dato_celda(int16_t, int16_t lin, int16_t col)
{
    // Static because the list receives a pointer to them after the function returns. Each call
    // overwrites the previous text or colour.
    static char nombre[ANCHO_NOMBRE + 1];
    static int16_t color;
    if (s_opciones == NULL || lin < 0 || lin >= s_opciones->numero_diametros) return NULL;
    if (col == 0) {
        // The row count comes from the options' table, so the index is checked against the
        // materials too; a row without a material shows an empty name.
        const diametro_t *d = lin < DatMater.numDiamsAbs ? dmater_diametro_abs((uint16_t)lin) : NULL;
        snprintf(nombre, sizeof nombre, "%.*s", ANCHO_NOMBRE, d != NULL && d->nombre != NULL ? d->nombre : "");
        return nombre;
    }
    color = (int16_t)visarml_color(s_opciones, lin);
    return &color;
}

void visarml_doble_clic_color(qdlog, qitem lista, int16_t lin, int16_t col)
{
    // Only column 1, the colour, can be edited; column 0 holds the diameter's name.
    if (col != 1 || s_opciones == NULL || lin < 0 || lin >= s_opciones->numero_diametros) return;
    const int16_t nuevo = dx_EligeColor((int16_t)visarml_color(s_opciones, lin));
    // A negative result leaves the colour unchanged.
    if (nuevo < 0) return;
    s_opciones->colores_diametros[lin] = (uint16_t)nuevo;
    if (lista != NULL) li_RedibujaCelda(lista, lin, col);
}

int16_t visarml_ayuda(qdlog, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    char texto[16];
    // The text number is derived from the item: help item 30 asks for "#106#", 31 for "#107#" and
    // 32 for "#108#".
    snprintf(texto, sizeof texto, "#%d#", id + 76);
    di_DlogInfo(texto);
    return 1;
}

BOOL visarml_dialogo(int32_t norma)
{
    opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    ASERTO_PUNTERO(o);
    if (o == NULL) return FALSO;
    qdlog d = res_LeeDialogo(VISARML_RECURSOS, VISARML_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return FALSO;
    // Must precede the copy below, so that the copy has the length of the table the list will
    // edit.
    visarml_ajusta_diametros(o, norma);
    ASERTO_TEXTO(o->numero_diametros > 0 && o->colores_diametros != NULL,
                 "numero_diametros > 0 && colores_diametros != NULL");
    // Double clicks write straight into the record, so cancelling needs the earlier colours.
    const std::vector<uint16_t> copia(o->colores_diametros, o->colores_diametros + o->numero_diametros);
    dlg_HabilitaItem(dlg_GetItem(d, IT_CAPTION_VISTAS), FALSO);
    dlg_HabilitaItem(dlg_GetItem(d, IT_CAPTION_COLORES), FALSO);
    // Items 4 to 9 keep no callback: a click only marks them (this dialog
    // engine keeps i_FuncItemVacia for a callback that is running).
    for (const casilla_t &c : CASILLAS) dlg_MarcaItem(dlg_GetItem(d, c.item), campo(o, c.desplazamiento));
    // Set before the list is given its callbacks, which return at once while this is NULL.
    s_opciones = o;
    qitem lista = dlg_GetItem(d, IT_LISTA);
    li_DefineLineas(lista, (int16_t)o->numero_diametros, visarml_dato_celda, NULL);
    li_SetFuncDobleClic(lista, visarml_doble_clic_color);
    for (int16_t i = 0; i < NUM_AYUDAS; i++) dlg_SetFuncItem(dlg_GetItem(d, (int16_t)(IT_AYUDA + i)), visarml_ayuda);
    const BOOL aceptado = dlg_EjecutaDlog(d) == 1;
    if (aceptado) {
        // Flags are taken from the boxes only here; a cancelled dialog has not touched them, so
        // they need no copy.
        for (const casilla_t &c : CASILLAS) campo(o, c.desplazamiento) = dlg_ItemMarcado(dlg_GetItem(d, c.item));
    } else if (o->colores_diametros != NULL && o->numero_diametros == copia.size()) {
        // Restored only while the table still has the copied length, so the memcpy cannot run past
        // it.
        memcpy(o->colores_diametros, copia.data(), copia.size() * sizeof(uint16_t));
    }
    s_opciones = NULL;
    dlg_LiberaDlog(d);
    return aceptado;
}

int visarml_opcion_menu(char, int, void *planta)
{
    // The norm comes from the floor's own job when there is one, otherwise from the current job
    // vdefObra.
    const obra_t *obra = planta != NULL ? pl_obra(static_cast<planta_uni_t *>(planta)) : NULL;
    const int32_t norma = obra != NULL ? obra->normaHorm : vdefObra.normaHorm;
    // A cancelled dialog leaves the options as they were, so only acceptance redraws.
    if (visarml_dialogo(norma)) ls_redibuja();
    return -1;
}
