// dlgselpl.cpp - the plan selection dialog (see dlgselpl.h).
#define MODULO_FUENTE "dlgselpl (ENTORNO)"
#include "dlgselpl.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "cursores.h"
#include "dlgcaj.h"
#include "dlgcampo.h"
#include "dlgcapa.h"
#include "dlgdet.h"
#include "dgopcion.h"
#include "dlgpluma.h"
#include "dlgpref.h"
#include "defplano.h"
#include "defplano_opc.h"
#include "dlginfo.h"
#include "fncplano.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "nomvista.h"
#include "menures.h"
#include "planos.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tipopl.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdet.h"
#include "velkmsg.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Kinds a program offers alone.
bool es_programa_unico(int32_t tipo)
{
    // ejecuta_dialogo counts the offered kinds that pass this test: one such kind offered by
    // itself gets the list without the annotations column, while one offered beside others raises
    // an assertion.
    return tipo == PLANO_PORTICOS_3D || tipo == PL_LOSAS_APOYADAS || tipo == PL_MUROS_SOTANO ||
           tipo == PLANO_MENSULAS || tipo == PLANO_STELMOX || tipo == PLANO_ESCALERAS || tipo == PLANO_PUNZO;
}

// The options-panel items hidden when the dialog opens.
const int16_t RANGOS_PANEL[][2] = {{5, 12},    {16, 23},   {27, 49},   {51, 109},  {113, 133},
                                   {135, 141}, {142, 147}, {149, 162}, {163, 184}, {185, 190},
                                   {191, 211}, {212, 226}, {227, 228}, {108, 108}, {111, 111}};

// The items each kind with a panel shows.
const std::vector<int16_t> &items_de(int32_t tipo)
{
    // dlgselpl_muestra_plano shows the ids of a kind's table and oculta_tipo hides the same ids
    // when the kind is left, so an item added here is handled on both sides. Items that appear
    // only under some switch or state and are not in the table must be hidden by name in
    // oculta_tipo, or they would remain on the panel of the next kind.
    static const std::vector<int16_t> planta = {16, 17, 18, 19, 20, 21, 22, 23, 27, 29, 88};
    static const std::vector<int16_t> cargas = {16, 17, 18, 19, 20, 21, 22, 88};
    static const std::vector<int16_t> vigas = {16, 17, 18, 20, 21, 22, 27, 29, 99, 100, 88};
    static const std::vector<int16_t> despiece = {5, 6, 7, 8, 9, 10, 11, 12, 101, 103, 105, 129, 130, 59, 88};
    static const std::vector<int16_t> cuadro = {113, 114, 115, 116, 117, 118, 119, 128, 142, 143, 59, 88};
    static const std::vector<int16_t> cargasCim = {18, 22, 30, 31, 32, 33, 34, 122, 123, 124, 125, 88,
                                                   106, 107, 108, 109, 120, 121};
    static const std::vector<int16_t> conductos3d = {113, 114, 115, 116, 117, 118, 131, 132, 133};
    static const std::vector<int16_t> conductosPlanta = {16, 17, 18, 20, 21, 22, 131, 132, 133};
    static const std::vector<int16_t> replanteo = {48, 49, 97, 98, 127, 30, 106, 107, 108, 109, 120, 121};
    static const std::vector<int16_t> muros = {5, 6, 9, 10, 18, 22, 27, 29, 212, 214, 226};
    static const std::vector<int16_t> familia = {51, 52, 137, 138, 139, 140, 106, 107, 108, 109, 120, 121, 27, 29};
    static const std::vector<int16_t> sotano = {51,  52,  137, 138, 139, 140, 106, 107, 108, 109,
                                                120, 121, 27,  29,  149, 150, 151, 152, 153, 154};
    static const std::vector<int16_t> punzo = {51, 52, 106, 107, 108, 109, 120, 121, 137, 139, 150, 161, 27, 29};
    static const std::vector<int16_t> escaleras = {88, 11, 12, 106, 107, 108, 109, 129, 155, 156, 157, 158, 159, 160, 27, 29};
    static const std::vector<int16_t> porticos = {51, 52, 53, 54, 55, 56, 57, 58, 79, 80, 81, 82, 83, 84, 85,
                                                  75, 69, 67, 71, 65, 63, 77, 73, 59, 88};
    static const std::vector<int16_t> meldra = {163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173,
                                                174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184};
    static const std::vector<int16_t> longit = {163, 164, 191, 192, 193, 194, 195, 196, 197, 198, 199,
                                                200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211};
    // A kind without a table gets this empty one, so the loops over items_de need no test for it.
    static const std::vector<int16_t> ninguno;
    switch (tipo) {
    case PLANO_MELDRA: return meldra;
    case PLANO_MELDRA_LONGIT: return longit;
    case PLANO_REPLANTEO: return replanteo;
    case PLANO_ALZADO_MUROS: return muros;
    case CARGAS_CIMENTACION: return cargasCim;
    case CONDUCTOS_3D: return conductos3d;
    case CONDUCTOS_PLANTA: return conductosPlanta;
    case PLANO_PLANTA: return planta;
    case PLANO_CARGAS: return cargas;
    case PLANO_VIGAS: return vigas;
    case DESPIECE_PILARES: return despiece;
    case CUADRO_PILARES: return cuadro;
    case PL_LOSAS_APOYADAS:
    case PLANO_MENSULAS:
    case PLANO_STELMOX: return familia;
    case PL_MUROS_SOTANO: return sotano;
    case PLANO_PUNZO: return punzo;
    case PLANO_ESCALERAS: return escaleras;
    case PLANO_PORTICOS_3D: return porticos;
    default: return ninguno;
    }
}

// The steel frames' items: the checks of the first five flags, the xy/xz
// pop-ups of the ten flags after them (two a pop-up), and the eight
// optional values' checks and edits in the file's order.
const int16_t P3D_MARCAS[5] = {55, 53, 54, 56, 57};
// Pop-up k holds two flags as bits: bit 0 is flags[5 + 2k] and bit 1 is flags[6 + 2k]. Item 81 is
// k = 1, so its entry 3 sets flags 7 and 8, and its entry 2 sets only flag 8.
const int16_t P3D_PARES[5] = {80, 81, 82, 83, 84};
// This table and the next run in parallel: index k gives the check, the edit and opcional[k].
// Check 69 and edit 68 both sit at index 2. Reordering one table alone would tie a check to the
// wrong value.
const int16_t P3D_OPC_MARCA[PL3D_NUM_OPCIONALES] = {75, 69, 67, 71, 65, 63, 77, 73};
const int16_t P3D_OPC_VALOR[PL3D_NUM_OPCIONALES] = {76, 70, 68, 72, 66, 64, 78, 74};
enum {
    P3D_ZAPATAS = 58,
    P3D_PERFIL = 79,
    P3D_VISTA_TEXTO = 85,
    P3D_VISTAS = 86,
    P3D_VISTA_UNICA = 87,
};

// The conversion of an angle: degrees shown, radians kept.
const unsigned short CONV_ANGULO = 15;

// The index of id in a table of n items, -1 when it is not there.
int32_t indice_en(const int16_t *tabla, int32_t n, int16_t id)
{
    // The index found is used directly on the plan's arrays, so -1 has to be tested before use.
    for (int32_t i = 0; i < n; i++)
        if (tabla[i] == id) return i;
    return -1;
}

// The state of the one selection dialog that can run. The callbacks receive only the item and the
// event, so they reach the plans, the devices and the caller's data through the pointer s. A fresh
// one is made for each round of dlgselpl_selecciona_planos and released by libera_estado.
struct estado_t {
    qdlog dlg = nullptr;
    // A copy of the caller's list with its own memory; it takes the place of the caller's list
    // only on acceptance.
    tipo_plano_t lista = {};
    int16_t visibles[NUM_TIPOS_PLANO] = {};
    int32_t numVisibles = 0;
    BOOL reducida = FALSO;   // one single-program kind
    int16_t idLista = DLGSELPL_LISTA;
    // The kind whose items are on the panel now, -1 for none. It tells the next display what to
    // hide, so it must change together with what is shown.
    int32_t tipoActual = -1;
    int32_t numPlantas = 0, numGrupos = 0;
    lista_planos_planta_t *tiposPlanoPlanta = nullptr;
    // The position in this vector is the entry number of the load configurations' pop-up; the
    // value is the index in the definitions list. conf_de goes the other way.
    std::vector<uint16_t> confCargas;   // definitions with loads, in order
    BOOL conConfCargas = FALSO;         // floor plans offered (the configurations exist)
    int32_t numTipoPlanoCim = 0;
    char *const *tipoPlanoCim = nullptr;
    // This vector and the next are filled together: the same position gives a name and its kind,
    // and is also the entry number in the kind pop-up of the table.
    std::vector<std::string> nombresTipos;    // the offered kinds' names, in kind order
    std::vector<int32_t> tiposOfrecidos;      // and their kinds
    std::vector<std::string> nombresPerif;    // device names, padded to 20
    lista_perifericos_t perifericos = {};
    // The cell of the last click; clic_lista edits a cell only when a click falls on it again.
    int16_t ultLin = 0, ultCol = 0;
    // The number of characters the line of details may take; 30 unless the dialog's own text for
    // that item gives another width.
    int16_t anchoDetalles = 30;
    obra_t *obra = nullptr;
    fncPlanos *fnc = nullptr;
    const char *nombreObra = nullptr, *dir = nullptr, *ext = nullptr;
    std::vector<plano_t> apartados;   // the caller's plans of kinds not offered, kept for the save
    // The text handed to the list for one cell. Each call of dlgselpl_dato_celda overwrites it, so
    // a caller must use it before asking for the next cell.
    char celda[LI_MAX_TEXTO + 1] = {};
};

// NULL while no selection runs. The entry points test it first, which also makes a call that
// arrives after the dialog has ended harmless to the state.
estado_t *s = nullptr;

// NULL before the dialog is loaded as well as when there is no state, so the helpers below have to
// allow for it.
qitem item(int16_t id) { return s != nullptr && s->dlg != nullptr ? dlg_GetItem(s->dlg, id) : nullptr; }

void muestra(int16_t id, BOOL si)
{
    qitem it = item(id);
    // An id without an item is passed over, so the id tables and ranges may hold numbers the
    // dialog does not use.
    if (it == nullptr) return;
    if (si) dlg_MuestraItem(s->dlg, it);
    else dlg_OcultaItem(s->dlg, it);
}

void texto(int16_t id, const char *t)
{
    qitem it = item(id);
    if (it != nullptr) dlg_SetTextoItem(s->dlg, it, t);
}

// The column side's label dialog of the foundation-load sheets (button 124).
BOOL hay_dialogo_rotulos(void)
{
    return s->obra != nullptr && s->fnc != nullptr && s->fnc->fncPilares != nullptr &&
           s->fnc->fncPilares->pil_cargcim_edita_despl_rotulos != nullptr;
}

// The result points into the working array. anyade and borra resize that array, so the pointer
// must not be kept across them; get it again instead. NULL means no current line or one outside
// the list.
plano_t *plano_actual(void)
{
    qitem l = item(s->idLista);
    const int16_t lin = l != nullptr ? h_LineaEdListaItem(l) : -1;
    return lin >= 0 && lin < s->lista.numero ? &s->lista.lista[lin] : nullptr;
}

// Gives the entry number in nombresTipos for a kind, -1 when the kind is not offered.
int32_t posicion_tipo(int32_t tipo)
{
    for (size_t i = 0; i < s->tiposOfrecidos.size(); i++)
        if (s->tiposOfrecidos[i] == tipo) return (int32_t)i;
    return -1;
}

int32_t norma_horm(void)
{
    // The floor side's own concrete code has priority; without that slot the general setting is
    // used. The result only feeds the defaults of a new plan.
    if (s->fnc != nullptr && s->fnc->fncPlantas != nullptr && s->fnc->fncPlantas->pln_norma_horm != nullptr)
        return s->fnc->fncPlantas->pln_norma_horm(s->obra);
    return Internacional.norma;
}

// Everything a plan owns: its details and the option arrays of its kind.
void libera_plano(plano_t *p)
{
    // The counter and pointer are cleared so that a second release finds no details, but the
    // options in u are left as they are: the caller has to initialise the plan again or take it
    // out of the list.
    tpl_libera_detalles(p->numDetalles, p->detalles);
    p->numDetalles = 0;
    p->detalles = nullptr;
    if (p->tipo >= 0 && p->tipo < NUM_TIPOS_PLANO) tpl_libera_opciones(p->tipo, &p->u);
}

void inicia_plano(plano_t *p, int32_t tipo)
{
    // The kind goes in first, because the defaults are asked for with the plan itself and the call
    // has no other argument that tells the kind.
    p->tipo = tipo;
    tpl_plano_por_defecto(p, norma_horm());
}

// The load configuration of a definition index, -1 when it is none.
int32_t conf_de(uint16_t numPlanoTipo)
{
    // With configurations {2, 5}, definition 5 gives entry 1 and definition 3 gives -1, as it
    // holds no loads.
    for (size_t i = 0; i < s->confCargas.size(); i++)
        if (s->confCargas[i] == numPlanoTipo) return (int32_t)i;
    return -1;
}

// Load plans whose definition is no longer a load configuration take the
// first one (said once); none at all is said and nothing changes.
void comprueba_planos_cargas(tipo_plano_t *t)
{
    BOOL avisado = FALSO;
    for (int32_t i = 0; i < t->numero; i++) {
        plano_t &p = t->lista[i];
        if (p.tipo != PLANO_CARGAS) continue;
        // Tested inside the loop, so a list without load plans gives no message even when there
        // are no configurations.
        if (s->confCargas.empty()) {
            di_DlogErrorEntorno("#2318#", 0);
            return;
        }
        if (conf_de(p.u.pl_planta.numPlanoTipo) < 0) {
            if (!avisado) di_DlogErrorEntorno("#2317#", 0);
            avisado = CIERTO;
            // The plan is changed here and now; the user is told once however many plans are
            // affected.
            p.u.pl_planta.numPlanoTipo = s->confCargas[0];
        }
    }
}

void construye_conf_cargas(void)
{
    // Emptied first, because it is built again after the definitions have been edited. The bound
    // at USHRT_MAX keeps each index within the 16 bits in which the plans store it.
    s->confCargas.clear();
    if (s->tiposPlanoPlanta == nullptr) return;
    for (int32_t i = 0; i < s->tiposPlanoPlanta->numero && i < USHRT_MAX; i++)
        if (defplano_es_plano_cargas(&s->tiposPlanoPlanta->plano[i])) s->confCargas.push_back((uint16_t)i);
}

std::string nombre_definicion(int32_t i)
{
    const char *n = s->tiposPlanoPlanta != nullptr && i >= 0 && i < s->tiposPlanoPlanta->numero
                        ? s->tiposPlanoPlanta->plano[i].nombre
                        : nullptr;
    char b[64];
    // Cut or padded with blanks to exactly 30 characters. A missing name gives 30 blanks, so the
    // pop-up still has one entry for each definition and entry numbers agree with indexes.
    snprintf(b, sizeof b, "%-30.30s", n != nullptr ? n : "");
    return b;
}

void llena_popup(int16_t id, const std::vector<std::string> &textos, int16_t sel, int16_t ancho)
{
    qitem it = item(id);
    // An empty list leaves the pop-up with the entries it had. The panel covers the case of no
    // load configurations by showing another item in its place.
    if (it == nullptr || textos.empty()) return;
    std::vector<const char *> p;
    // The pointers refer to the strings of textos, which must not change until the call below has
    // been made.
    for (const auto &t : textos) p.push_back(t.c_str());
    h_LlenaPopUp(s->dlg, it, p.data(), (int16_t)std::min<size_t>(p.size(), SHRT_MAX), sel, ancho, 10);
}

/* ---------------------------------------------------------------- the panel */

// A stored range resolved: USHRT_MAX is the first (lower bound) or the
// count (upper bound).  A range upside down stays as it is (the close check
// reports it).
void resuelve(uint16_t *ini, uint16_t *fin, uint16_t primero, uint16_t cuenta)
{
    // With primero 1 and cuenta 8, a pair stored as USHRT_MAX, USHRT_MAX becomes 1 to 8. Storing
    // the mark instead of the number lets a whole range follow the job when floors are added: with
    // 10 floors the same pair reads 1 to 10.
    if (*ini == USHRT_MAX) *ini = primero;
    if (*fin == USHRT_MAX) *fin = cuenta;
}

void pon_rango(int16_t idIni, int16_t idFin, uint16_t ini, uint16_t fin, uint16_t primero, uint16_t cuenta)
{
    // The bounds came in by value, so the numbers resolved for display do not reach the plan,
    // which keeps its USHRT_MAX marks.
    resuelve(&ini, &fin, primero, cuenta);
    h_SetValorItem(s->dlg, item(idIni), ini, 0);
    h_SetValorItem(s->dlg, item(idFin), fin, 0);
}

void oculta_tipo(int32_t tipo)
{
    // The opposite of what dlgselpl_muestra_plano shows for the kind: first its table, then the
    // buttons shared by several kinds, then the items that depend on a switch. They are hidden
    // without looking at the switches, since the plan that set them may be gone by now.
    for (int16_t id : items_de(tipo)) muestra(id, FALSO);
    muestra(DLGSELPL_ROTULOS, FALSO);
    muestra(DLGSELPL_BOTON_PLACAS, FALSO);
    muestra(DLGSELPL_ROTULOS_DETALLE, FALSO);
    muestra(DLGSELPL_ROTULOS_TABLA, FALSO);
    if (tipo == PLANO_CARGAS) {
        muestra(DLGSELPL_CONF_CARGAS, FALSO);
        muestra(DLGSELPL_SIN_CONF_CARGAS, FALSO);
    }
    if (tipo == CARGAS_CIMENTACION)
        for (int16_t id : {DLGSELPL_CIM_CORTANTES, DLGSELPL_CIM_AL_PUNTO_FIJO, DLGSELPL_CIM_AL_CENTRO,
                           DLGSELPL_CIM_SEPARADOR})
            muestra(id, FALSO);
    // The ducts' table leaves out the dimension items, because they show only while the plan is
    // dimensioned; hence they are hidden here.
    if (tipo == CONDUCTOS_3D || tipo == CONDUCTOS_PLANTA)
        for (int16_t id : {106, 107, 108, 109, 120, 121}) muestra(id, FALSO);
    if (tipo == PLANO_PUNZO) muestra(DLGSELPL_PUNZO_ESCALA_DETALLES, FALSO);
    if (tipo == PLANO_PORTICOS_3D) {
        for (int16_t id : P3D_OPC_VALOR) muestra(id, FALSO);
        muestra(P3D_VISTAS, FALSO);
        muestra(P3D_VISTA_UNICA, FALSO);
    }
    // The wall table holds 212, 214 and 226, while the ids between depend on the switches in
    // muestra_muros. The whole run is hidden, repeating 214 at no cost.
    if (tipo == PLANO_ALZADO_MUROS)
        for (int16_t id = 213; id <= 225; id++) muestra(id, FALSO);
    if (tipo == PLANO_REPLANTEO)
        for (int16_t id : {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 144, 89, 90, 91, 92, 93, 94, 95, 96})
            muestra(id, FALSO);
}

// The setting-out plan's switches: the range pair of its kind and each
// option group while its switch is on; the nesting kept (contours need
// the columns, beams the contours).
void muestra_replanteo(replanteo_t &o, uint16_t grupos, uint16_t plantas)
{
    // These two lines must stay in this order: beams switch on the contours, and the contours then
    // switch on the columns. A plan with only vigas set ends with the three of them on. The plan
    // itself is changed, so showing it also repairs a stored set of switches that breaks the
    // nesting.
    if (o.vigas) o.contornos_y_huecos = 1;
    if (o.contornos_y_huecos) o.pilares = 1;
    const BOOL g = o.por_grupo != 0;
    dlg_MarcaRadioId(s->dlg, g ? DLGSELPL_REPL_POR_GRUPOS : DLGSELPL_REPL_POR_PLANTAS);
    // The two ranges have their own items but share the fields primero and ultimo, so just one
    // pair of items may be on view at a time.
    for (int16_t id : {89, 90, 91, 92}) muestra(id, g);
    for (int16_t id : {93, 94, 95, 96}) muestra(id, !g);
    if (g) pon_rango(DLGSELPL_REPL_GRUPO_INICIAL, DLGSELPL_REPL_GRUPO_FINAL, o.primero, o.ultimo, 0, grupos);
    else pon_rango(DLGSELPL_REPL_PLANTA_INICIAL, DLGSELPL_REPL_PLANTA_FINAL, o.primero, o.ultimo, 0, plantas);
    h_SetValorItem(s->dlg, item(DLGSELPL_REPL_ESCALA), o.divEscala, 0);
    // One row per check: its item, the stored value and whether its group is on. A check hidden by
    // its group is still marked with its value, so it is right when it appears.
    const struct {
        int16_t id;
        int16_t valor;
        BOOL visible;
    } marcas[] = {{DLGSELPL_REPL_MEDICION, o.con_medicion_forjados, CIERTO},
                  {31, o.ref_pilares, o.pilares},          {32, o.dim_pilares, o.pilares},
                  {33, o.pos_pilares, o.pilares},          {34, o.punto_fijo_pilares, o.pilares},
                  {35, o.contornos_y_huecos, CIERTO},      {36, o.dim_huecos, o.contornos_y_huecos},
                  {37, o.pos_huecos, o.contornos_y_huecos}, {38, o.pos_contornos, o.contornos_y_huecos},
                  {39, o.vigas, CIERTO},                   {40, o.ref_brochales, o.vigas},
                  {41, o.ref_porticos, o.vigas},           {42, o.numeracion_vigas, o.vigas},
                  {43, o.dim_vigas, o.vigas},              {44, o.desniveles, o.vigas},
                  {45, o.espesores, o.vigas},              {46, o.secciones, o.vigas},
                  {47, o.lineas_acotacion, o.vigas},       {DLGSELPL_REPL_FILOS, o.filos_vigas, o.vigas}};
    for (const auto &m : marcas) {
        dlg_MarcaItem(item(m.id), m.valor ? CIERTO : FALSO);
        muestra(m.id, m.visible);
    }
}

// The wall elevation's items that follow their switches.
void muestra_muros(const pl_alzado_muros_t &o)
{
    // Called when the plan is shown and again after each change to it. It derives the visibility
    // from the stored switches alone, so nothing has to be remembered between clicks. The
    // reinforcement and contour items need their own switch and the section's as well.
    muestra(DLGSELPL_MUROS_ARMADOS_ALZADO, o.con_alzado != 0);
    for (int16_t id : {216, 221}) muestra(id, o.con_seccion != 0);
    for (int16_t id : {217, 218, 219, 220}) muestra(id, o.con_seccion && o.con_armados);
    for (int16_t id : {222, 223, 224, 225}) muestra(id, o.con_seccion && o.con_contorno);
    muestra(DLGSELPL_MUROS_ARRANQUE, FALSO);
}

// The foundation loads' pair "to the fixed point" / "to the centre", shown
// while the positions or the fixed points are dimensioned.
void muestra_acotar_centro(const pl_cargas_cim_t &o)
{
    // The radio is set even when the pair is hidden, so that it shows the stored choice as soon as
    // a position or fixed point is marked.
    dlg_MarcaRadioId(s->dlg, o.acotar_centro ? DLGSELPL_CIM_AL_CENTRO : DLGSELPL_CIM_AL_PUNTO_FIJO);
    const BOOL si = o.con_posicion || o.con_punto_fijo;
    for (int16_t id : {DLGSELPL_CIM_AL_PUNTO_FIJO, DLGSELPL_CIM_AL_CENTRO, DLGSELPL_CIM_SEPARADOR}) muestra(id, si);
}

// The steel frames' optional values while their checks are set, and the
// job's views: one shown as a text, several in pop-up 86 (20 rows at once);
// a stored index past them becomes the first.  Without views neither item
// is shown and the index stays.
void muestra_porticos(pl_porticos_3d_t &o)
{
    for (int32_t k = 0; k < PL3D_NUM_OPCIONALES; k++) muestra(P3D_OPC_VALOR[k], o.opcional[k].dibujar != 0);
    const int32_t n = nomvista_num_vistas();
    // Both items are hidden before the count is looked at, so a job whose views went from several
    // to one, or to none, does not leave the earlier item on the panel.
    muestra(P3D_VISTAS, FALSO);
    muestra(P3D_VISTA_UNICA, FALSO);
    if (n <= 0 || n >= SHRT_MAX) return;
    if (o.indiceVista < 0 || o.indiceVista >= n) o.indiceVista = 0;
    const array_t *v = nomvista_vistas();
    if (n == 1) {
        const char *nombre = arr_GetCADENA(v, 0);
        texto(P3D_VISTA_UNICA, nombre != nullptr && nombre[0] != '\0' ? nombre : " ");
        muestra(P3D_VISTA_UNICA, CIERTO);
        return;
    }
    // The names are all stored before a pointer is taken. Taking each pointer inside the first
    // loop would leave some dangling when the vector grows and moves its strings.
    std::vector<std::string> nombres;
    for (int32_t i = 0; i < n; i++) {
        const char *nombre = arr_GetCADENA(v, (uint32_t)i);
        nombres.push_back(nombre != nullptr ? nombre : "");
    }
    std::vector<const char *> t;
    for (const auto &x : nombres) t.push_back(x.c_str());
    h_LlenaPopUp(s->dlg, item(P3D_VISTAS), t.data(), (int16_t)n, (int16_t)o.indiceVista, 0, 20);
    muestra(P3D_VISTAS, CIERTO);
}

void limpia_vigas_replanteo(replanteo_t &o)
{
    // Clears the beams with the nine options under them. Both ways of losing the beams use it:
    // their own check and the contours' check.
    o.vigas = 0;
    o.ref_brochales = o.ref_porticos = o.numeracion_vigas = o.dim_vigas = o.desniveles = o.espesores = 0;
    o.secciones = o.lineas_acotacion = o.filos_vigas = 0;
}

// Builds one line from the details' names, each without folder and extension, separated by commas.
// It is hidden, given its new text and shown again.
void refresca_detalles(void)
{
    plano_t *p = plano_actual();
    muestra(DLGSELPL_TEXTO_DETALLES, FALSO);
    std::string t;
    for (int32_t i = 0; p != nullptr && i < p->numDetalles; i++) {
        std::string n = p->detalles[i].nombre != nullptr ? p->detalles[i].nombre : "";
        const size_t barra = n.find_last_of("/\\");
        if (barra != std::string::npos) n = n.substr(barra + 1);
        const size_t punto = n.find_last_of('.');
        if (punto != std::string::npos) n = n.substr(0, punto);
        // With a width of 30, names are added while the text and the next name together stay under
        // 27. Three names of 10 letters: 10, then 21 with the comma, then 31 would pass the limit,
        // so the line ends as the first two and "...", 24 characters. Room is left for a comma and
        // the dots.
        if ((int)(t.size() + n.size()) >= s->anchoDetalles - 3) {
            t += "...";
            break;
        }
        if (!t.empty()) t += ",";
        t += n;
    }
    // A single blank stands for an empty line, as in the steel frames' view name.
    texto(DLGSELPL_TEXTO_DETALLES, t.empty() ? " " : t.c_str());
    muestra(DLGSELPL_TEXTO_DETALLES, p != nullptr);
}

// A check box with a button that carry one text: marked, the box keeps its
// place without the text and the button shows it; clear, the box has the
// text and the button is hidden.
// The installation program's option slots (NULL without its sub-table).
const fncInstalaciones_t *instalaciones(void) { return s->fnc != nullptr ? s->fnc->fncInstalaciones : nullptr; }

// The combination pop-up filled again with the installation's texts; the
// plan's index, past the texts, becomes the entry shown.  Without the slot
// or its texts the pop-up is disabled and the index kept.
void pon_combinaciones(uint32_t *numero)
{
    // The index is passed by pointer because the plan is changed here: whatever entry the pop-up
    // ends on is written back, so the plan and the display agree.
    qitem it = item(DLGSELPL_INST_COMBINACION);
    if (it == nullptr) return;
    const fncInstalaciones_t *f = instalaciones();
    std::vector<std::string> textos;
    if (f != nullptr && f->inab_obtiene_textos_combinaciones != nullptr) {
        int32_t n = 0;
        const char **t = f->inab_obtiene_textos_combinaciones(&n);
        // The texts are copied into strings before the array is released; the pointers kept for
        // the pop-up then refer to these copies and not to the released array.
        for (int32_t i = 0; t != nullptr && i < std::min<int32_t>(n, SHRT_MAX); i++) textos.push_back(t[i] != nullptr ? t[i] : "");
        if (t != nullptr) mem_free(t);
    }
    dlg_HabilitaItem(it, textos.empty() ? FALSO : CIERTO);
    if (textos.empty()) return;
    std::vector<const char *> p;
    for (const auto &t : textos) p.push_back(t.c_str());
    // An index past the list falls back to entry 0: with 4 combinations, a stored 6 shows the
    // first and the plan then holds 0.
    const int16_t sel = *numero < textos.size() ? (int16_t)*numero : (int16_t)0;
    h_LlenaPopUp(s->dlg, it, p.data(), (int16_t)p.size(), sel, 0, (int16_t)p.size());
    const int16_t visto = pop_GetSeleccion(s->dlg, DLGSELPL_INST_COMBINACION);
    *numero = visto >= 0 ? (uint32_t)visto : 0u;
}

// The divisor of an installation plan: the installation's size on the
// default sheet of its device's format (less the margins), rounded up to
// the next ten, stored in the plan (at most 9999, what the divisor item
// takes).  Without the slot, the device or its format the plan keeps its
// divisor.
void escala_instalacion(plano_t *p)
{
    // Applies to one kind only, so callers may use it after every change of kind or device without
    // testing the plan. The divisor typed by the user is replaced, which is why it is called only
    // when something that affects the sheet has changed.
    if (p == nullptr || p->tipo != PLANO_MELDRA) return;
    const fncInstalaciones_t *f = instalaciones();
    if (f == nullptr || f->inab_obtiene_dimensiones_de_instalacion == nullptr) return;
    if (p->periferico < 0 || p->periferico >= s->perifericos.numero || s->perifericos.lista == nullptr) return;
    double w = 0, h = 0;
    f->inab_obtiene_dimensiones_de_instalacion(&w, &h);
    lista_formatos_t l = {};
    perif_lee_formatos(&l);
    const int32_t k = s->perifericos.lista[p->periferico].formato;
    if (k < l.numFormatos && l.formato != nullptr) {
        const formato_t &fm = l.formato[k];
        // Without a valid default sheet in the format there is no size to measure against, and the
        // plan keeps what it had.
        if (fm.numDefecto >= 0 && fm.numDefecto < fm.numPlanos && fm.dimPlano != nullptr) {
            const dim_plano_t &d = fm.dimPlano[fm.numDefecto];
            const double W = (d.dimx - fm.margenIzq - fm.margenDer) / 1000.0;
            const double H = (d.dimy - fm.margenSup - fm.margenInf) / 1000.0;
            // Sheets eaten up by their margins and sizes that are not finite or are negative are
            // left out before the division, since converting such a result to an integer would be
            // undefined.
            if (W > 0 && H > 0 && std::isfinite(w) && std::isfinite(h) && w >= 0 && h >= 0) {
                // The larger divisor of the two directions wins, so that both fit. A sheet 820
                // wide with margins of 10 and 10 gives W = 0.8; an installation 123 wide gives
                // trunc(123 / 8) = 15 and a divisor of 160, against an exact ratio of 153.75. An
                // exact multiple of ten also moves up to the next one.
                const double dv = std::max(10 * std::trunc(w / (10 * W)) + 10, 10 * std::trunc(h / (10 * H)) + 10);
                p->u.pl_meldra.divEscala = (int32_t)std::min(dv, 9999.0);
            }
        }
    }
    // Reached from each of the tests above as well, so the formats read are released whether or
    // not a divisor was found.
    perif_libera_formatos(&l);
}

// The installation plans' buttons, enabled only with their slots.
void habilita_instalaciones(int32_t tipo)
{
    // Both kinds share the calculation slot but have their own buttons. dlgselpl_func_item tests
    // that the button is enabled before it acts, and boton_instalacion tests the slot again.
    const fncInstalaciones_t *f = instalaciones();
    const BOOL calculo = f != nullptr && f->inab_opciones_de_caracteristicas_de_calculo_a_mostrar != nullptr;
    if (tipo == PLANO_MELDRA) {
        dlg_HabilitaItem(item(DLGSELPL_INST_CALCULO_NUDOS), calculo);
        dlg_HabilitaItem(item(DLGSELPL_INST_CALCULO_TRAMOS), calculo);
        dlg_HabilitaItem(item(DLGSELPL_INST_CUADROS),
                         f != nullptr && f->inab_opciones_de_cuadros_de_informacion != nullptr ? CIERTO : FALSO);
    } else {
        dlg_HabilitaItem(item(DLGSELPL_LONG_CALCULO), calculo);
        dlg_HabilitaItem(item(DLGSELPL_LONG_GUITARRA),
                         f != nullptr && f->inab_opciones_de_guitarra_a_mostrar != nullptr ? CIERTO : FALSO);
    }
}

// The installation plan's items that depend on its switches: the nodes'
// and the spans' items with their switch, the texts' size while texts are
// drawn, the additional texts' options and frame with them.
void muestra_meldra(const pl_meldra_t &o)
{
    const BOOL nudos = o.con_nudos != 0, tramos = o.con_tramos != 0;
    // The loops set whole runs of ids by the main switch, and the lines after them narrow down
    // single items by a second switch. With the order reversed the loops could show again what the
    // second switch had hidden.
    for (int16_t id = 166; id <= 173; id++) muestra(id, nudos);
    muestra(DLGSELPL_INST_TAMANYO_TEXTO_NUDOS, nudos && (o.con_texto_nudos || o.con_texto_adicional_nudos));
    muestra(DLGSELPL_INST_CALCULO_NUDOS, nudos && o.con_texto_adicional_nudos);
    muestra(DLGSELPL_INST_MARCO_NUDOS, nudos && o.con_texto_adicional_nudos);
    for (int16_t id = 175; id <= 181; id++) muestra(id, tramos);
    muestra(DLGSELPL_INST_TAMANYO_TRAMOS, tramos && (o.con_texto_tramos || o.con_texto_adicional_tramos));
    muestra(DLGSELPL_INST_CALCULO_TRAMOS, tramos && o.con_texto_adicional_tramos);
    muestra(DLGSELPL_INST_MARCO_TRAMOS, tramos && o.con_texto_adicional_tramos);
}

// The longitudinal profiles' five lines, in the panel's order.
linea_longit_t *linea_de(pl_meldra_longit_t &o, int32_t k)
{
    // The position in this array is the position of the line's two items on the panel: check
    // DLGSELPL_LONG_RASANTE + 2k and the thickness pop-up just after it. Index 2 is conduccion,
    // the line that also governs the double line check.
    linea_longit_t *l[5] = {&o.rasante, &o.terreno, &o.conduccion, &o.fondo, &o.pozo};
    return k >= 0 && k < 5 ? l[k] : nullptr;
}

// Limits the entry shown, not the stored value: a stored 9 shows entry 4 and remains 9 until a
// choice is made.
int16_t tamanyo_popup(int32_t v) { return (int16_t)std::clamp<int32_t>(v, 0, 4); }

void caja_con_boton(int16_t caja, int16_t boton, BOOL mostrar)
{
    // The text is read from the button in both states, so it is not lost while the box is blank.
    // The box's own text could not serve, as it is emptied when marked.
    qitem c = item(caja), b = item(boton);
    if (c == nullptr || b == nullptr) return;
    const BOOL marcada = dlg_ItemMarcado(c);
    const char *t = dlg_GetTextoItem(b);
    const std::string txt = t != nullptr ? t : "";
    dlg_SetTextoItem(s->dlg, c, marcada ? "" : txt.c_str());
    muestra(boton, mostrar && marcada);
}

// The options of a family plan (kinds 10, 11, 13, 14).
pl_familia_t &familia_de(plano_t *p) { return p->tipo == PL_MUROS_SOTANO ? p->u.pl_muros_sotano : p->u.pl_familia; }

// The basement walls' six checks, 149-154 in order.
int16_t *marca_sotano(pl_familia_t &f, int16_t id)
{
    // The array follows the order of the ids, so the position is a subtraction: item 151 is index
    // 2, con_caracteristicas_del_terreno. NULL for other ids lets cambia_opcion use this as its
    // test for belonging to the group.
    int16_t *const c[] = {&f.con_cuadro_de_cargas,    &f.con_cuadro_de_armaduras,   &f.con_caracteristicas_del_terreno,
                          &f.con_detalle_de_la_viga,  &f.incluir_detalle_coronacion, &f.incluir_detalle_junta_base};
    return id >= DLGSELPL_SOTANO_CARGAS && id <= DLGSELPL_SOTANO_JUNTA_BASE ? c[id - DLGSELPL_SOTANO_CARGAS] : nullptr;
}

// The dimension texts' units and decimals and size of the kinds that have
// them; false for the others.
struct cotas_t {
    // Pointers into the plan's own options, so that one pair of functions can show and store these
    // values for several kinds. They hold only while the plan stays where it is and keeps its
    // kind.
    int32_t *unidades;
    uint16_t *decimales;
    int32_t *tamanyo;
};
// This is the only place that knows which kinds have dimension texts. A new kind with them needs
// its case here, besides the items in its table.
bool cotas_de(plano_t *p, cotas_t *c)
{
    switch (p->tipo) {
    case PLANO_REPLANTEO:
        *c = {&p->u.pl_replanteo.unidades, &p->u.pl_replanteo.decimales, &p->u.pl_replanteo.tamanyo};
        return true;
    case CARGAS_CIMENTACION:
        *c = {&p->u.pl_cargas_cim.unidades, &p->u.pl_cargas_cim.decimales, &p->u.pl_cargas_cim.tamanyo};
        return true;
    case CONDUCTOS_3D:
    case CONDUCTOS_PLANTA:
        *c = {&p->u.pl_conductos.unidades, &p->u.pl_conductos.decimales, &p->u.pl_conductos.tamanyo};
        return true;
    case PL_LOSAS_APOYADAS:
    case PL_MUROS_SOTANO:
    case PLANO_MENSULAS:
    case PLANO_STELMOX: {
        pl_familia_t &f = familia_de(p);
        *c = {&f.unidades, &f.decimales, &f.tamanyo3};
        return true;
    }
    case PLANO_PUNZO: *c = {&p->u.pl_punzo.unidades, &p->u.pl_punzo.decimales, &p->u.pl_punzo.tamanyo}; return true;
    // Stairs have units and decimals but no size, so tamanyo is NULL and its users must test it.
    case PLANO_ESCALERAS: *c = {&p->u.pl_escaleras.unidades, &p->u.pl_escaleras.decimales, nullptr}; return true;
    default: return false;
    }
}

const int16_t ITEMS_COTAS[] = {106, 107, 108, 109, 120, 121};

void muestra_cotas(BOOL si)
{
    for (int16_t id : ITEMS_COTAS) muestra(id, si);
}

// The popups show the plan's values; a stored unit outside 0-2 or a size
// outside 0-4 shows the first entry (the stored value is kept until a
// choice is made).
void pon_cotas(plano_t *p)
{
    cotas_t c = {};
    if (!cotas_de(p, &c)) return;
    // Units and decimals make one choice in one pop-up, so they are set as a pair, with the
    // decimals limited to 9. Units outside the range select the first entry, and the decimals are
    // then not looked at.
    if (*c.unidades >= 0 && *c.unidades <= 2)
        h2_SetPopUpPar(s->dlg, DLGSELPL_COTAS_UNIDADES, (int16_t)*c.unidades, (int16_t)std::min<uint16_t>(*c.decimales, 9));
    else
        pop_SetSeleccion(s->dlg, DLGSELPL_COTAS_UNIDADES, 0);
    if (c.tamanyo != nullptr)
        pop_SetSeleccion(s->dlg, DLGSELPL_COTAS_TAMANYO,
                         *c.tamanyo >= 0 && *c.tamanyo <= 4 ? (int16_t)*c.tamanyo : (int16_t)0);
}

// A choice in either popup stored into the plan; true when the item was one of them.
bool lee_cotas(plano_t *p, int16_t id)
{
    cotas_t c = {};
    // The item is tested as well as the kind, so false leaves other items to the caller's own
    // switch.
    if ((id != DLGSELPL_COTAS_UNIDADES && id != DLGSELPL_COTAS_TAMANYO) || !cotas_de(p, &c)) return false;
    if (id == DLGSELPL_COTAS_UNIDADES) {
        int16_t u = 0, d = 0;
        // A negative result means no entry is chosen, and both values stay. The function still
        // answers true, as the item has been dealt with and must not reach the switches of the
        // kinds.
        if (h2_GetPopUpPar(s->dlg, id, &u, &d) >= 0) {
            *c.unidades = u;
            *c.decimales = (uint16_t)d;
        }
    } else if (c.tamanyo != nullptr) {
        const int16_t sel = pop_GetSeleccion(s->dlg, id);
        if (sel >= 0 && sel <= 4) *c.tamanyo = sel;
    }
    return true;
}

}   // namespace

// Fills and shows the panel for a plan. The order matters: the items of another kind are hidden,
// the values are set, the kind's table is shown, and only then do the switches hide or show single
// items. Showing a plan can change it: a load definition that is gone, beam divisors under 20,
// stairs with nothing to draw and the setting-out nesting are all put right in the plan itself.
void dlgselpl_muestra_plano(plano_t *plano)
{
    if (s == nullptr || s->dlg == nullptr) return;
    // Plans of the same kind reuse the items on view, so moving between them hides nothing. A
    // caller that needs everything laid out again hides the kind and sets tipoActual to -1 first,
    // as opciones_de_planta does.
    if (s->tipoActual >= 0 && (plano == nullptr || plano->tipo != s->tipoActual)) oculta_tipo(s->tipoActual);
    if (plano == nullptr) {
        s->tipoActual = -1;
        muestra(DLGSELPL_DETALLES, FALSO);
        muestra(DLGSELPL_TEXTO_DETALLES, FALSO);
        return;
    }
    // These kinds have no panel and are not expected in the list. The earlier kind has already
    // been hidden, so -1 is the true state.
    if (plano->tipo < 0 || plano->tipo >= NUM_TIPOS_PLANO || plano->tipo == PLANO_TESTS ||
        plano->tipo == PLANO_ENVOL_VIGAS || plano->tipo == PLANO_ETIQ_VIGAS) {
        ERROR_INTERNO();
        s->tipoActual = -1;
        return;
    }
    // Limited to one less than USHRT_MAX, because that value means the end of the range: a real
    // count equal to it could not be told from the mark.
    const uint16_t grupos = (uint16_t)std::clamp<int32_t>(s->numGrupos, 0, USHRT_MAX - 1);
    const uint16_t plantas = (uint16_t)std::clamp<int32_t>(s->numPlantas, 0, USHRT_MAX - 1);
    switch (plano->tipo) {
    case PLANO_PLANTA:
    case PLANO_CARGAS: {
        pl_planta_t &o = plano->u.pl_planta;
        pon_rango(DLGSELPL_GRUPO_INICIAL, DLGSELPL_GRUPO_FINAL, o.inicial, o.final, 0, grupos);
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA), o.divEscala, 0);
        if (plano->tipo == PLANO_PLANTA) {
            const int32_t n = s->tiposPlanoPlanta != nullptr ? s->tiposPlanoPlanta->numero : 0;
            // An index past the definitions shows the first entry but is left in the plan, unlike
            // the load plans below, which store the one shown.
            pop_SetSeleccion(s->dlg, DLGSELPL_TIPO_PLANTA, o.numPlanoTipo < n ? (int16_t)o.numPlanoTipo : 0);
            dlg_MarcaItem(item(DLGSELPL_TABLA_MEDI), o.con_tabla_medi ? CIERTO : FALSO);
            dlg_MarcaItem(item(DLGSELPL_RESUMEN_MEDI), o.con_resumen_medi ? CIERTO : FALSO);
        } else if (s->confCargas.empty()) {
            // Takes the place of the pop-up when there is no configuration to choose from.
            muestra(DLGSELPL_SIN_CONF_CARGAS, CIERTO);
        } else {
            int32_t c = conf_de(o.numPlanoTipo);
            if (c < 0) {   // the first configuration, shown and stored
                c = 0;
                o.numPlanoTipo = s->confCargas[0];
            }
            pop_SetSeleccion(s->dlg, DLGSELPL_CONF_CARGAS, (int16_t)c);
            muestra(DLGSELPL_CONF_CARGAS, CIERTO);
        }
        break;
    }
    case PLANO_VIGAS: {
        pl_vigas_t &o = plano->u.pl_vigas;
        pon_rango(DLGSELPL_GRUPO_INICIAL, DLGSELPL_GRUPO_FINAL, o.inicial, o.final, 0, grupos);
        // The same lower limit that the edit of these items applies. Without it an old plan could
        // show a divisor that the dialog would refuse if typed again.
        o.divEscala = std::max<int32_t>(o.divEscala, 20);
        o.divEscalaSecciones = std::max<int32_t>(o.divEscalaSecciones, 20);
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA), o.divEscala, 0);
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA_SECCIONES), o.divEscalaSecciones, 0);
        dlg_MarcaItem(item(DLGSELPL_TABLA_MEDI), o.con_tabla_medi ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_RESUMEN_MEDI), o.con_resumen_medi ? CIERTO : FALSO);
        break;
    }
    case DESPIECE_PILARES: {
        desp_pil_t &o = plano->u.desp_pil;
        // Column plans count floors from 1, while the group ranges and the ducts' floors begin at
        // 0. The same first value must be used in cambia_opcion_pilares and in the closing check,
        // or the stored mark would resolve to different numbers.
        pon_rango(DLGSELPL_PLANTA_INICIAL, DLGSELPL_PLANTA_FINAL, o.inicial, o.final, 1, plantas);
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA_H), o.divEscalaH, 0);
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA_V), o.divEscalaV, 0);
        dlg_MarcaItem(item(DLGSELPL_DESPIECE_DETALLE), o.con_despiece_en_detalle ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_DESPIECE_TABLA), o.con_despiece_en_tabla ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_DESPIECE_RESUMEN), o.con_resumen_medi ? CIERTO : FALSO);
        pop_SetSeleccion(s->dlg, DLGSELPL_DESPIECE_DIBUJAR, (int16_t)std::clamp<int32_t>(o.dibujar, 0, 2));
        dlg_MarcaItem(item(DLGSELPL_PLACAS), o.placas.con_placas_anclaje ? CIERTO : FALSO);
        break;
    }
    case CUADRO_PILARES: {
        pl_cuadro_pilares_t &o = plano->u.pl_cuadro_pilares;
        pon_rango(DLGSELPL_CUADRO_INICIAL, DLGSELPL_CUADRO_FINAL, o.inicial, o.final, 1, plantas);
        h_SetValorItem(s->dlg, item(DLGSELPL_CUADRO_ESCALA), o.divEscala, 0);
        dlg_MarcaItem(item(DLGSELPL_CUADRO_RESUMEN), o.con_resumen_medi ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_CUADRO_ESTRIBOS), o.con_estribos ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_CUADRO_LONG_BARRAS), o.dibujar_longitud_barras ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_CUADRO_LONG_ESTRIBOS), o.dibujar_longitud_estribos ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_PLACAS), o.placas.con_placas_anclaje ? CIERTO : FALSO);
        break;
    }
    case CARGAS_CIMENTACION: {
        pl_cargas_cim_t &o = plano->u.pl_cargas_cim;
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA), o.divEscala, 0);
        // The button is on view for this kind even when the column side offers no label dialog; it
        // is then disabled.
        if (qitem b = item(DLGSELPL_CIM_ROTULOS); b != nullptr) dlg_HabilitaItem(b, hay_dialogo_rotulos());
        const struct {
            int16_t id, valor;
        } marcas[] = {{DLGSELPL_CIM_REFERENCIAS, o.con_ref_pilares}, {DLGSELPL_CIM_DIMENSIONES, o.con_dimensiones},
                      {DLGSELPL_CIM_POSICION, o.con_posicion},       {DLGSELPL_CIM_PUNTO_FIJO, o.con_punto_fijo},
                      {DLGSELPL_CIM_DESNIVELES, o.con_desniveles},   {DLGSELPL_CIM_ARRANQUES, o.con_arranques},
                      {DLGSELPL_CIM_MOMENTOS, o.con_momentos},       {DLGSELPL_CIM_CORTANTES, o.cortantes}};
        for (const auto &m : marcas) dlg_MarcaItem(item(m.id), m.valor ? CIERTO : FALSO);
        break;
    }
    case CONDUCTOS_3D:
    case CONDUCTOS_PLANTA: {
        pl_conductos_t &o = plano->u.pl_conductos;
        // The two duct kinds share their options but not their items: in 3D the range is of
        // floors, in plan it is of groups, and the divisor goes to another item.
        if (plano->tipo == CONDUCTOS_3D) {
            pon_rango(DLGSELPL_CUADRO_INICIAL, DLGSELPL_CUADRO_FINAL, o.inicial, o.final, 0, plantas);
            h_SetValorItem(s->dlg, item(DLGSELPL_CUADRO_ESCALA), o.divEscala, 0);
        } else {
            pon_rango(DLGSELPL_GRUPO_INICIAL, DLGSELPL_GRUPO_FINAL, o.inicial, o.final, 0, grupos);
            h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA), o.divEscala, 0);
        }
        dlg_MarcaItem(item(DLGSELPL_CONDUCTOS_ACOTADO), o.acotado ? CIERTO : FALSO);
        dlg_MarcaRadioId(s->dlg, o.unifilar ? DLGSELPL_CONDUCTOS_UNIFILAR : DLGSELPL_CONDUCTOS_REAL);
        break;
    }
    case PLANO_REPLANTEO: break;   // after the kind's items, below
    case PLANO_ESCALERAS: {
        pl_escaleras_t &o = plano->u.pl_escaleras;
        if (!o.dibujar_planta && !o.dibujar_seccion) o.dibujar_seccion = 1;   // never neither: the section
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA_H), o.divEscalaPlanta, 0);
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA_V), o.divEscalaSeccion, 0);
        // Entry 0 draws both, 1 the plan only and 2 the section only. The line above ensures that
        // at least one is set, so entry 2 does mean the section.
        pop_SetSeleccion(s->dlg, DLGSELPL_ESCALERA_DIBUJAR,
                         o.dibujar_planta && o.dibujar_seccion ? (int16_t)0 : o.dibujar_planta ? (int16_t)1 : (int16_t)2);
        dlg_MarcaItem(item(DLGSELPL_ESCALERA_ARMADURA), o.con_armadura_en_planta ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_ESCALERA_ARMADO_APARTE), o.con_armado_aparte_en_seccion ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_ESCALERA_CARGAS), o.con_cuadro_de_cargas ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_TABLA_MEDI), o.con_tabla_medi ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_RESUMEN_MEDI), o.con_resumen_medi ? CIERTO : FALSO);
        break;
    }
    case PLANO_PUNZO: {
        pl_punzo_t &o = plano->u.pl_punzo;
        h_SetValorItem(s->dlg, item(DLGSELPL_FAMILIA_ESCALA), o.divEscala, 0);
        h_SetValorItem(s->dlg, item(DLGSELPL_PUNZO_ESCALA_DETALLES), o.divEscalaDetalles, 0);
        pop_SetSeleccion(s->dlg, DLGSELPL_FAMILIA_TAMANYO1,
                         o.tamanyoDetalles >= 0 && o.tamanyoDetalles <= 4 ? (int16_t)o.tamanyoDetalles : (int16_t)0);
        dlg_MarcaItem(item(DLGSELPL_TABLA_MEDI), o.con_tabla_medi ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_RESUMEN_MEDI), o.con_resumen_medi ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_PUNZO_DETALLE), o.con_detalle_armadura ? CIERTO : FALSO);
        // This check is the basement walls' second one, used here for the punching plan's own
        // reinforcement table.
        dlg_MarcaItem(item(DLGSELPL_SOTANO_CARGAS + 1), o.con_cuadro_de_armaduras ? CIERTO : FALSO);
        break;
    }
    case PL_LOSAS_APOYADAS:
    case PL_MUROS_SOTANO:
    case PLANO_MENSULAS:
    case PLANO_STELMOX: {
        pl_familia_t &o = familia_de(plano);
        h_SetValorItem(s->dlg, item(DLGSELPL_FAMILIA_ESCALA), o.divEscala, 0);
        pop_SetSeleccion(s->dlg, DLGSELPL_FAMILIA_TAMANYO1, o.tamanyo1 >= 0 && o.tamanyo1 <= 4 ? (int16_t)o.tamanyo1 : (int16_t)0);
        pop_SetSeleccion(s->dlg, DLGSELPL_FAMILIA_TAMANYO2, o.tamanyo2 >= 0 && o.tamanyo2 <= 4 ? (int16_t)o.tamanyo2 : (int16_t)0);
        dlg_MarcaItem(item(DLGSELPL_TABLA_MEDI), o.con_tabla_medi ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_RESUMEN_MEDI), o.con_resumen_medi ? CIERTO : FALSO);
        if (plano->tipo == PL_MUROS_SOTANO)
            for (int16_t id = DLGSELPL_SOTANO_CARGAS; id <= DLGSELPL_SOTANO_JUNTA_BASE; id++)
                dlg_MarcaItem(item(id), *marca_sotano(o, id) ? CIERTO : FALSO);
        break;
    }
    case PLANO_PORTICOS_3D: {
        pl_porticos_3d_t &o = plano->u.pl_porticos_3d;
        h_SetValorItem(s->dlg, item(DLGSELPL_FAMILIA_ESCALA), o.divEscala, 0);
        for (int32_t k = 0; k < 5; k++) dlg_MarcaItem(item(P3D_MARCAS[k]), o.flags[k] ? CIERTO : FALSO);
        // Builds each entry from its two flags: flags 5 and 6 as 1 and 0 give entry 1, as 1 and 1
        // give entry 3. cambia_opcion_porticos takes the entry apart in the same way.
        for (int32_t k = 0; k < 5; k++)
            pop_SetSeleccion(s->dlg, P3D_PARES[k], (int16_t)((o.flags[5 + 2 * k] ? 1 : 0) + (o.flags[6 + 2 * k] ? 2 : 0)));
        for (int32_t k = 0; k < PL3D_NUM_OPCIONALES; k++) {
            dlg_MarcaItem(item(P3D_OPC_MARCA[k]), o.opcional[k].dibujar ? CIERTO : FALSO);
            h_SetValorItem(s->dlg, item(P3D_OPC_VALOR[k]), o.opcional[k].valor, 3);
        }
        // The entries run against the flag: entry 0 is the real profile, so a set flag selects 0.
        pop_SetSeleccion(s->dlg, P3D_PERFIL, o.perfil_real ? (int16_t)0 : (int16_t)1);
        dlg_MarcaItem(item(P3D_ZAPATAS), o.con_zapatas ? CIERTO : FALSO);
        dlg_MarcaItem(item(DLGSELPL_PLACAS), o.placas.con_placas_anclaje ? CIERTO : FALSO);
        break;
    }
    case PLANO_ALZADO_MUROS: {
        pl_alzado_muros_t &o = plano->u.pl_alzado_muros;
        pon_rango(DLGSELPL_PLANTA_INICIAL, DLGSELPL_PLANTA_FINAL, o.inicial, o.final, 1, plantas);
        h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA), o.divEscala, 0);
        const struct {
            int16_t id, valor;
        } marcas[] = {{DLGSELPL_TABLA_MEDI, o.con_tabla_medi},          {DLGSELPL_RESUMEN_MEDI, o.con_resumen_medi},
                      {DLGSELPL_MUROS_ALZADO, o.con_alzado},             {DLGSELPL_MUROS_ARMADOS_ALZADO, o.con_armados_en_alzado},
                      {DLGSELPL_MUROS_SECCION, o.con_seccion},           {DLGSELPL_MUROS_ARMADOS, o.con_armados},
                      {DLGSELPL_MUROS_CONTORNO, o.con_contorno},         {DLGSELPL_MUROS_RECUBRIMIENTO, o.con_recubrimiento}};
        for (const auto &m : marcas) dlg_MarcaItem(item(m.id), m.valor ? CIERTO : FALSO);
        // The limits apply to the entry shown; the plan's own number stays until the user picks
        // one.
        pop_SetSeleccion(s->dlg, DLGSELPL_MUROS_GROSOR1, (int16_t)std::clamp<int32_t>(o.grosor1, 0, 4));
        pop_SetSeleccion(s->dlg, DLGSELPL_MUROS_TAMANYO1, (int16_t)std::clamp<int32_t>(o.tamanyo1, 0, 4));
        pop_SetSeleccion(s->dlg, DLGSELPL_MUROS_GROSOR2, (int16_t)std::clamp<int32_t>(o.grosor2, 0, 4));
        pop_SetSeleccion(s->dlg, DLGSELPL_MUROS_TAMANYO2, (int16_t)std::clamp<int32_t>(o.tamanyo2, 0, 4));
        break;
    }
    case PLANO_MELDRA: {
        pl_meldra_t &o = plano->u.pl_meldra;
        pon_combinaciones(&o.numero);
        h_SetValorItem(s->dlg, item(DLGSELPL_INST_ESCALA), o.divEscala, 0);
        const struct {
            int16_t id, valor;
        } marcas[] = {{DLGSELPL_INST_NUDOS, o.con_nudos},
                      {DLGSELPL_INST_TEXTO_NUDOS, o.con_texto_nudos},
                      {DLGSELPL_INST_TRANSICION, o.con_nudos_de_transicion},
                      {DLGSELPL_INST_ADICIONAL_NUDOS, o.con_texto_adicional_nudos},
                      {DLGSELPL_INST_MARCO_NUDOS, o.con_marco2},
                      {DLGSELPL_INST_TRAMOS, o.con_tramos},
                      {DLGSELPL_INST_TEXTO_TRAMOS, o.con_texto_tramos},
                      {DLGSELPL_INST_ADICIONAL_TRAMOS, o.con_texto_adicional_tramos},
                      {DLGSELPL_INST_MARCO_TRAMOS, o.con_marco1}};
        for (const auto &m : marcas) dlg_MarcaItem(item(m.id), m.valor ? CIERTO : FALSO);
        // The field names do not follow the items: the size of the nodes' text is kept in
        // tamanyoTramos and the size for the spans in tamanyo. In the same way the nodes' frame is
        // con_marco2 and the spans' is con_marco1. cambia_opcion_meldra uses the same pairs, and
        // both sides must change together.
        pop_SetSeleccion(s->dlg, DLGSELPL_INST_TAMANYO_TEXTO_NUDOS, tamanyo_popup(o.tamanyoTramos));
        pop_SetSeleccion(s->dlg, DLGSELPL_INST_TAMANYO_NUDOS, tamanyo_popup(o.tamanyoNudos));
        pop_SetSeleccion(s->dlg, DLGSELPL_INST_TAMANYO_TRAMOS, tamanyo_popup(o.tamanyo));
        pop_SetSeleccion(s->dlg, DLGSELPL_INST_GROSOR_TRAMOS, tamanyo_popup(o.grosor));
        break;
    }
    case PLANO_MELDRA_LONGIT: {
        pl_meldra_longit_t &o = plano->u.pl_meldra_longit;
        pon_combinaciones(&o.numero);
        h_SetValorItem(s->dlg, item(DLGSELPL_LONG_ESCALA_H), o.divEscalaH, 0);
        h_SetValorItem(s->dlg, item(DLGSELPL_LONG_ESCALA_V), o.divEscalaV, 0);
        // The five lines take ten consecutive ids: line k has its check at offset 2k and its
        // thickness at 2k + 1, so k = 3 uses offsets 6 and 7.
        for (int32_t k = 0; k < 5; k++) {
            dlg_MarcaItem(item((int16_t)(DLGSELPL_LONG_RASANTE + 2 * k)), linea_de(o, k)->con ? CIERTO : FALSO);
            pop_SetSeleccion(s->dlg, (int16_t)(DLGSELPL_LONG_RASANTE + 2 * k + 1), tamanyo_popup(linea_de(o, k)->grosor));
        }
        dlg_MarcaItem(item(DLGSELPL_LONG_DOBLE_LINEA), o.con_doble_linea ? CIERTO : FALSO);
        pop_SetSeleccion(s->dlg, DLGSELPL_LONG_TAMANYO, tamanyo_popup(o.tamanyo));
        ctl_SetValorUnidades(s->dlg, item(DLGSELPL_LONG_VALOR), o.valor, CONV_ANGULO, 0);
        break;
    }
    default: break;   // no panel in this version
    }
    // The table shows the kind's items without conditions. The calls that follow take away what
    // the plan's switches do not allow, so they have to come after it.
    for (int16_t id : items_de(plano->tipo)) muestra(id, CIERTO);
    if (plano->tipo == PLANO_MELDRA) muestra_meldra(plano->u.pl_meldra);
    if (plano->tipo == PLANO_MELDRA_LONGIT)
        muestra(DLGSELPL_LONG_DOBLE_LINEA, plano->u.pl_meldra_longit.conduccion.con != 0);
    if (plano->tipo == PLANO_MELDRA || plano->tipo == PLANO_MELDRA_LONGIT) habilita_instalaciones(plano->tipo);
    // Sets values as well as visibility, which is why the kind's case above does nothing: done
    // earlier, the loop over the table would have shown both pairs' items regardless of the kind
    // of range.
    if (plano->tipo == PLANO_REPLANTEO) muestra_replanteo(plano->u.pl_replanteo, grupos, plantas);
    if (plano->tipo == PLANO_ALZADO_MUROS) muestra_muros(plano->u.pl_alzado_muros);
    if (plano->tipo == PLANO_PORTICOS_3D) muestra_porticos(plano->u.pl_porticos_3d);
    // the shears only under the moments
    if (plano->tipo == CARGAS_CIMENTACION) {
        muestra(DLGSELPL_CIM_CORTANTES, plano->u.pl_cargas_cim.con_momentos != 0);
        muestra_acotar_centro(plano->u.pl_cargas_cim);
    }
    // the ducts' dimension texts only while dimensioned
    if (plano->tipo == CONDUCTOS_3D || plano->tipo == CONDUCTOS_PLANTA) muestra_cotas(plano->u.pl_conductos.acotado != 0);
    // the punching details' divisor only with the details
    if (plano->tipo == PLANO_PUNZO) muestra(DLGSELPL_PUNZO_ESCALA_DETALLES, plano->u.pl_punzo.con_detalle_armadura != 0);
    // Fills the units and size pop-ups for the kinds that have them and returns at once for the
    // others, so it needs no test of the kind here.
    pon_cotas(plano);
    s->tipoActual = plano->tipo;
    // Asks the kind's table instead of naming the kinds, so a kind gets the labels button as soon
    // as its table holds the check. The texts of box and button are arranged last, when the check
    // already has its mark.
    if (std::find(items_de(plano->tipo).begin(), items_de(plano->tipo).end(), (int16_t)DLGSELPL_TABLA_MEDI) !=
        items_de(plano->tipo).end())
        caja_con_boton(DLGSELPL_TABLA_MEDI, DLGSELPL_ROTULOS, CIERTO);
    if (plano->tipo == DESPIECE_PILARES || plano->tipo == CUADRO_PILARES || plano->tipo == PLANO_PORTICOS_3D)
        caja_con_boton(DLGSELPL_PLACAS, DLGSELPL_BOTON_PLACAS, CIERTO);
    if (plano->tipo == DESPIECE_PILARES) {
        caja_con_boton(DLGSELPL_DESPIECE_DETALLE, DLGSELPL_ROTULOS_DETALLE, CIERTO);
        caja_con_boton(DLGSELPL_DESPIECE_TABLA, DLGSELPL_ROTULOS_TABLA, CIERTO);
    }
    muestra(DLGSELPL_DETALLES, CIERTO);
    refresca_detalles();
}

namespace {

// A range bound typed into item id (the lower bound when !esFinal): stored
// only within its range, the first and the count as USHRT_MAX; the item
// shows the stored value again otherwise.
void lee_rango(int16_t id, uint16_t *ini, uint16_t *fin, BOOL esFinal, uint16_t primero, uint16_t cuenta)
{
    uint16_t a = *ini, b = *fin;
    resuelve(&a, &b, primero, cuenta);
    double v = 0;
    qitem it = item(id);
    // The accepted interval depends on the other bound: with 3 to 6 stored of 8 floors counted
    // from 1, the final one may be 3 to 8 and the initial one 1 to 6. A pair can therefore not be
    // turned upside down here, though one read from a file may be.
    const BOOL bien = esFinal ? h_LeeValorItem(it, a, cuenta, &v) : h_LeeValorItem(it, primero, b, &v);
    // A fraction is refused, not cut: 2.5 leaves the stored bound as it was.
    if (bien && v == (double)(int32_t)v) {
        const uint16_t n = (uint16_t)v;
        // With cuenta 8, typing 8 stores the mark and typing 7 stores 7. So the last floor chosen
        // today means the last floor later too, whatever the count is by then.
        if (esFinal) *fin = n == cuenta ? USHRT_MAX : n;
        else *ini = n == primero ? USHRT_MAX : n;
    }
    a = *ini;
    b = *fin;
    resuelve(&a, &b, primero, cuenta);
    h_SetValorItem(s->dlg, it, esFinal ? b : a, 0);   // what is stored, typed or not
}

// A divisor typed into item id: a number within [min, max] is stored
// truncated; the item then shows the stored value, also when the text was
// refused.
void lee_divisor(int32_t *div, int32_t min, int32_t max, int16_t id = DLGSELPL_ESCALA)
{
    double v = 0;
    // A typed 33.7 is stored as 33 and shown so; a number outside the limits leaves the divisor
    // alone.
    if (h_LeeValorItem(item(id), min, max, &v)) *div = (int32_t)v;
    h_SetValorItem(s->dlg, item(id), *div, 0);
}

// Gives exactly 1 or 0, the form in which the plans keep their switches.
int16_t marca(int16_t id) { return dlg_ItemMarcado(item(id)) ? 1 : 0; }

// The options of the column details and the column schedule.
void cambia_opcion_pilares(plano_t *p, int16_t id)
{
    const uint16_t plantas = (uint16_t)std::clamp<int32_t>(s->numPlantas, 0, USHRT_MAX - 1);
    // The two column kinds are told apart here. Their first floors and limits are the same, but
    // they use different items, and an id of the other kind ends in the assertion.
    if (p->tipo == DESPIECE_PILARES) {
        desp_pil_t &o = p->u.desp_pil;
        switch (id) {
        case DLGSELPL_PLANTA_INICIAL:
        case DLGSELPL_PLANTA_FINAL:
            lee_rango(id, &o.inicial, &o.final, id == DLGSELPL_PLANTA_FINAL, 1, plantas);
            break;
        case DLGSELPL_ESCALA_H: lee_divisor(&o.divEscalaH, 1, 500, id); break;
        case DLGSELPL_ESCALA_V: lee_divisor(&o.divEscalaV, 1, 500, id); break;
        case DLGSELPL_DESPIECE_DETALLE: o.con_despiece_en_detalle = marca(id); break;
        case DLGSELPL_DESPIECE_TABLA: o.con_despiece_en_tabla = marca(id); break;
        case DLGSELPL_DESPIECE_RESUMEN: o.con_resumen_medi = marca(id); break;
        case DLGSELPL_DESPIECE_DIBUJAR: {
            // The range is tested because no choice gives a negative number, which must not reach
            // the plan.
            const int16_t sel = pop_GetSeleccion(s->dlg, id);
            if (sel >= 0 && sel <= DESPPIL_AMBOS) o.dibujar = sel;
            break;
        }
        case DLGSELPL_PLACAS: o.placas.con_placas_anclaje = marca(id); break;
        default: ASERTO_TEXTO(FALSO, "plano->tipo == CUADRO_PILARES"); break;
        }
        return;
    }
    pl_cuadro_pilares_t &o = p->u.pl_cuadro_pilares;
    switch (id) {
    case DLGSELPL_CUADRO_INICIAL:
    case DLGSELPL_CUADRO_FINAL:
        lee_rango(id, &o.inicial, &o.final, id == DLGSELPL_CUADRO_FINAL, 1, plantas);
        break;
    case DLGSELPL_CUADRO_ESCALA: lee_divisor(&o.divEscala, 1, 500, id); break;
    case DLGSELPL_CUADRO_RESUMEN: o.con_resumen_medi = marca(id); break;
    case DLGSELPL_CUADRO_ESTRIBOS: o.con_estribos = o.con_estribos ? 0 : 1; break;   // each click toggles
    case DLGSELPL_CUADRO_LONG_BARRAS: o.dibujar_longitud_barras = marca(id); break;
    case DLGSELPL_CUADRO_LONG_ESTRIBOS: o.dibujar_longitud_estribos = marca(id); break;
    case DLGSELPL_PLACAS: o.placas.con_placas_anclaje = marca(id); break;
    default: ASERTO_TEXTO(FALSO, "plano->tipo == DESPIECE_PILARES"); break;
    }
}

// The options of a steel-frame plan.
void cambia_opcion_porticos(pl_porticos_3d_t &o, int16_t id)
{
    // The three groups kept in tables are looked up first, each one returning when it has dealt
    // with the id. The switch below sees only the single items, so its default means an id that
    // belongs to none of them.
    int32_t k = indice_en(P3D_MARCAS, 5, id);
    if (k >= 0) {
        o.flags[k] = marca(id);
        return;
    }
    if ((k = indice_en(P3D_PARES, 5, id)) >= 0) {
        const int16_t sel = pop_GetSeleccion(s->dlg, id);
        if (sel >= 0 && sel <= 3) {
            // Entry 2 has just bit 1 set: the first flag of the pair becomes 0 and the second 1.
            // Both flags are written each time, so no earlier choice remains.
            o.flags[5 + 2 * k] = (sel & 1) ? 1 : 0;
            o.flags[6 + 2 * k] = (sel & 2) ? 1 : 0;
        }
        return;
    }
    if ((k = indice_en(P3D_OPC_MARCA, PL3D_NUM_OPCIONALES, id)) >= 0) {
        o.opcional[k].dibujar = marca(id);
        // The edit appears with its check at once; its value is not touched, so clearing and
        // marking the check brings back the same number.
        muestra(P3D_OPC_VALOR[k], o.opcional[k].dibujar != 0);
        return;
    }
    if ((k = indice_en(P3D_OPC_VALOR, PL3D_NUM_OPCIONALES, id)) >= 0) {   // kept with 3 decimals
        double v = 0;
        // A typed 0.12345 is stored as 0.123, the same three decimals that are shown, so what the
        // user sees is what the plan keeps.
        if (h_LeeValorItem(item(id), 0.001, 1000, &v)) o.opcional[k].valor = std::round(v * 1000) / 1000;
        h_SetValorItem(s->dlg, item(id), o.opcional[k].valor, 3);
        return;
    }
    switch (id) {
    case DLGSELPL_FAMILIA_ESCALA: lee_divisor(&o.divEscala, 1, 500, id); break;
    case P3D_ZAPATAS: o.con_zapatas = marca(id); break;
    case DLGSELPL_PLACAS: o.placas.con_placas_anclaje = marca(id); break;
    case P3D_PERFIL: {
        const int16_t sel = pop_GetSeleccion(s->dlg, id);
        if (sel == 0 || sel == 1) o.perfil_real = sel == 0 ? 1 : 0;
        break;
    }
    case P3D_VISTAS: {
        const int16_t sel = pop_GetSeleccion(s->dlg, id);
        // The count is asked for again at this moment, so the index stored lies within the job's
        // present views.
        if (sel >= 0 && sel < nomvista_num_vistas()) o.indiceVista = sel;
        break;
    }
    default: ERROR_INTERNO(); break;
    }
}

// The pop-up's entry as a size or thickness, the stored one when none is chosen.
void lee_tamanyo(int16_t id, int32_t *v)
{
    const int16_t sel = pop_GetSeleccion(s->dlg, id);
    if (sel >= 0 && sel <= 4) *v = sel;
}

void combinacion_elegida(uint32_t *numero)
{
    const int16_t sel = pop_GetSeleccion(s->dlg, DLGSELPL_INST_COMBINACION);
    if (sel >= 0) *numero = (uint32_t)sel;
}

// The options of an installation plan.
void cambia_opcion_meldra(pl_meldra_t &o, int16_t id)
{
    switch (id) {
    case DLGSELPL_INST_COMBINACION: combinacion_elegida(&o.numero); break;
    case DLGSELPL_INST_ESCALA: lee_divisor(&o.divEscala, 1, 9999, id); break;
    case DLGSELPL_INST_NUDOS: o.con_nudos = marca(id); break;
    case DLGSELPL_INST_TEXTO_NUDOS: o.con_texto_nudos = marca(id); break;
    case DLGSELPL_INST_TRANSICION: o.con_nudos_de_transicion = marca(id); break;
    case DLGSELPL_INST_ADICIONAL_NUDOS: o.con_texto_adicional_nudos = marca(id); break;
    case DLGSELPL_INST_MARCO_NUDOS: o.con_marco2 = marca(id); break;
    case DLGSELPL_INST_TAMANYO_TEXTO_NUDOS: lee_tamanyo(id, &o.tamanyoTramos); break;
    case DLGSELPL_INST_TAMANYO_NUDOS: lee_tamanyo(id, &o.tamanyoNudos); break;
    case DLGSELPL_INST_TRAMOS: o.con_tramos = marca(id); break;
    case DLGSELPL_INST_TEXTO_TRAMOS: o.con_texto_tramos = marca(id); break;
    case DLGSELPL_INST_ADICIONAL_TRAMOS: o.con_texto_adicional_tramos = marca(id); break;
    case DLGSELPL_INST_MARCO_TRAMOS: o.con_marco1 = marca(id); break;
    case DLGSELPL_INST_TAMANYO_TRAMOS: lee_tamanyo(id, &o.tamanyo); break;
    case DLGSELPL_INST_GROSOR_TRAMOS: lee_tamanyo(id, &o.grosor); break;
    // An id that is not one of this kind's options changes nothing, so the panel is not arranged
    // again either.
    default: return;
    }
    // Almost any of these switches can show or hide others, so the whole visibility is derived
    // again after each change instead of being followed case by case.
    muestra_meldra(o);
}

// The options of an installation's longitudinal profiles.
void cambia_opcion_longitudinal(pl_meldra_longit_t &o, int16_t id)
{
    if (id >= DLGSELPL_LONG_RASANTE && id <= DLGSELPL_LONG_POZO + 1) {
        // Offset 5 gives k = 2 and an odd remainder: the thickness of conduccion. Offset 4 is the
        // same line's check.
        linea_longit_t *l = linea_de(o, (id - DLGSELPL_LONG_RASANTE) / 2);
        if ((id - DLGSELPL_LONG_RASANTE) % 2 == 0) l->con = marca(id);
        else lee_tamanyo(id, &l->grosor);
        // The double line belongs to conduccion, so its check goes away with that line; the value
        // of con_doble_linea is kept.
        muestra(DLGSELPL_LONG_DOBLE_LINEA, o.conduccion.con != 0);
        return;
    }
    switch (id) {
    case DLGSELPL_INST_COMBINACION: combinacion_elegida(&o.numero); break;
    case DLGSELPL_LONG_DOBLE_LINEA: o.con_doble_linea = marca(id); break;
    case DLGSELPL_LONG_TAMANYO: lee_tamanyo(id, &o.tamanyo); break;
    case DLGSELPL_LONG_ESCALA_H: lee_divisor(&o.divEscalaH, 1, INT32_MAX, id); break;
    case DLGSELPL_LONG_ESCALA_V: lee_divisor(&o.divEscalaV, 1, INT32_MAX, id); break;
    case DLGSELPL_LONG_VALOR: {
        // The plan keeps the angle in its internal unit, so the upper limit of 90 degrees is
        // converted before the comparison. The expanded text names the value for the range
        // control.
        const double fin = conv_convierte(0, CONV_ANGULO, 90.0);
        const std::string nombre = di_ExpandeTexto("#2247#", CIERTO);
        ctl_LeeValorRango(s->dlg, item(id), 0.0, fin, &o.valor, 0, CONV_ANGULO, nombre.c_str(), 0.0, fin, nullptr,
                          nullptr, nullptr);
        break;
    }
    default: break;
    }
}

// A button of an installation plan: its slot on the plan's flag array.
void boton_instalacion(plano_t *p, int16_t id)
{
    // The plan's flag arrays are handed to the program's own dialogs, which receive the address
    // and can change them in place; nothing is copied back here.
    const fncInstalaciones_t *f = instalaciones();
    if (f == nullptr || p == nullptr) return;
    if (p->tipo == PLANO_MELDRA) {
        pl_meldra_t &o = p->u.pl_meldra;
        if (id == DLGSELPL_INST_CUADROS) {
            if (f->inab_opciones_de_cuadros_de_informacion != nullptr) f->inab_opciones_de_cuadros_de_informacion(o.flags3);
        } else if (f->inab_opciones_de_caracteristicas_de_calculo_a_mostrar != nullptr) {
            // The one slot serves two buttons: the nodes pass flags1 and a 1, the spans pass
            // flags2 and a 0. The longitudinal profiles use the spans' form with their own flags1.
            f->inab_opciones_de_caracteristicas_de_calculo_a_mostrar(id == DLGSELPL_INST_CALCULO_NUDOS ? o.flags1 : o.flags2,
                                                                    id == DLGSELPL_INST_CALCULO_NUDOS ? 1 : 0);
        }
    } else if (p->tipo == PLANO_MELDRA_LONGIT) {
        pl_meldra_longit_t &o = p->u.pl_meldra_longit;
        if (id == DLGSELPL_LONG_GUITARRA) {
            if (f->inab_opciones_de_guitarra_a_mostrar != nullptr) f->inab_opciones_de_guitarra_a_mostrar(o.flags2);
        } else if (f->inab_opciones_de_caracteristicas_de_calculo_a_mostrar != nullptr) {
            f->inab_opciones_de_caracteristicas_de_calculo_a_mostrar(o.flags1, 0);
        }
    }
}

// Carries an item's new value into the current plan. Kinds with many options have a function of
// their own, the others are handled in turn below, and each branch returns; what is left at the
// end are floor, load and beam plans. Many ids serve several kinds, so the kind has to be tested
// before the id.
void cambia_opcion(int16_t id)
{
    qitem l = item(s->idLista);
    plano_t *p = plano_actual();
    // Without a current plan there is nowhere to store the value; with the list hidden the change
    // is not taken either.
    if (p == nullptr || l == nullptr || !dlg_ItemVisible(l)) return;
    const uint16_t grupos = (uint16_t)std::clamp<int32_t>(s->numGrupos, 0, USHRT_MAX - 1);
    // Comes before the kinds because the dimension pop-ups are common to several of them, and
    // their own switches would take these ids for an error.
    if (lee_cotas(p, id)) return;
    if (p->tipo == DESPIECE_PILARES || p->tipo == CUADRO_PILARES) {
        cambia_opcion_pilares(p, id);
        return;
    }
    if (p->tipo == PLANO_PORTICOS_3D) {
        cambia_opcion_porticos(p->u.pl_porticos_3d, id);
        return;
    }
    if (p->tipo == PLANO_MELDRA) {
        cambia_opcion_meldra(p->u.pl_meldra, id);
        return;
    }
    if (p->tipo == PLANO_MELDRA_LONGIT) {
        cambia_opcion_longitudinal(p->u.pl_meldra_longit, id);
        return;
    }
    if (p->tipo == CARGAS_CIMENTACION) {
        pl_cargas_cim_t &o = p->u.pl_cargas_cim;
        switch (id) {
        case DLGSELPL_ESCALA: lee_divisor(&o.divEscala, 1, 500); break;
        case DLGSELPL_CIM_REFERENCIAS: o.con_ref_pilares = marca(id); break;
        case DLGSELPL_CIM_DIMENSIONES: o.con_dimensiones = marca(id); break;
        case DLGSELPL_CIM_POSICION:
            o.con_posicion = marca(id);
            // The choice between fixed point and centre has a meaning only while one of the two
            // dimensions is on, so either check may show or hide it.
            muestra_acotar_centro(o);
            break;
        case DLGSELPL_CIM_PUNTO_FIJO:
            o.con_punto_fijo = marca(id);
            muestra_acotar_centro(o);
            break;
        case DLGSELPL_CIM_AL_PUNTO_FIJO: o.acotar_centro = 0; break;
        case DLGSELPL_CIM_AL_CENTRO: o.acotar_centro = 1; break;
        case DLGSELPL_CIM_DESNIVELES: o.con_desniveles = marca(id); break;
        case DLGSELPL_CIM_ARRANQUES: o.con_arranques = marca(id); break;
        case DLGSELPL_CIM_MOMENTOS:   // the shears go with the moments
            o.con_momentos = marca(id);
            if (!o.con_momentos) {
                o.cortantes = 0;
                dlg_MarcaItem(item(DLGSELPL_CIM_CORTANTES), FALSO);
            }
            muestra(DLGSELPL_CIM_CORTANTES, o.con_momentos != 0);
            break;
        // Repeats the rule that shears need moments, for a click that arrives while the moments
        // are off: the value stored is then 0.
        case DLGSELPL_CIM_CORTANTES: o.cortantes = o.con_momentos ? marca(id) : 0; break;
        default: ASERTO_TEXTO(FALSO, "plano->tipo == CARGAS_CIMENTACION"); break;
        }
        return;
    }
    if (p->tipo == PLANO_REPLANTEO) {
        replanteo_t &o = p->u.pl_replanteo;
        const uint16_t plantas = (uint16_t)std::clamp<int32_t>(s->numPlantas, 0, USHRT_MAX - 1);
        switch (id) {
        case DLGSELPL_REPL_POR_GRUPOS:
        case DLGSELPL_REPL_POR_PLANTAS: {
            const int16_t g = id == DLGSELPL_REPL_POR_GRUPOS ? 1 : 0;
            // Clicking the radio that is already set leaves the range alone.
            if (g != (o.por_grupo ? 1 : 0)) {   // the other kind of range: both bounds reset
                o.por_grupo = g;
                // The bounds counted groups and now count floors, or the reverse, so the old
                // numbers mean nothing. With both as USHRT_MAX the new range starts as the whole
                // job.
                o.primero = o.ultimo = USHRT_MAX;
            }
            break;
        }
        case DLGSELPL_REPL_GRUPO_INICIAL:
        case DLGSELPL_REPL_GRUPO_FINAL:
            // The pair of items not in use shares these fields, so a late event from it must not
            // write a floor into a range of groups.
            if (o.por_grupo) lee_rango(id, &o.primero, &o.ultimo, id == DLGSELPL_REPL_GRUPO_FINAL, 0, grupos);
            break;
        case DLGSELPL_REPL_PLANTA_INICIAL:
        case DLGSELPL_REPL_PLANTA_FINAL:
            if (!o.por_grupo) lee_rango(id, &o.primero, &o.ultimo, id == DLGSELPL_REPL_PLANTA_FINAL, 0, plantas);
            break;
        case DLGSELPL_REPL_ESCALA: lee_divisor(&o.divEscala, 1, 500, id); break;
        case DLGSELPL_REPL_MEDICION: o.con_medicion_forjados = marca(id); break;
        case DLGSELPL_REPL_PILARES: o.pilares = 1; break;   // set, never cleared here
        case 31: o.ref_pilares = marca(id); break;
        case 32: o.dim_pilares = marca(id); break;
        case 33: o.pos_pilares = marca(id); break;
        case 34: o.punto_fijo_pilares = marca(id); break;
        case DLGSELPL_REPL_CONTORNOS:
            o.contornos_y_huecos = marca(id);
            if (o.contornos_y_huecos) {
                o.pilares = 1;
            } else {
                o.dim_huecos = o.pos_huecos = o.pos_contornos = 0;
                // Needed as well as logical: muestra_replanteo below switches the contours on
                // again whenever vigas is set, so with the beams left on the contours could not be
                // cleared.
                if (o.vigas) limpia_vigas_replanteo(o);
            }
            break;
        case 36: o.dim_huecos = marca(id); break;
        case 37: o.pos_huecos = marca(id); break;
        case 38: o.pos_contornos = marca(id); break;
        case DLGSELPL_REPL_VIGAS:
            // Marking the beams brings the columns and contours with them, while clearing them
            // leaves those two on.
            if (marca(id)) o.vigas = o.pilares = o.contornos_y_huecos = 1;
            else limpia_vigas_replanteo(o);
            break;
        case 40: o.ref_brochales = marca(id); break;
        case 41: o.ref_porticos = marca(id); break;
        case 42: o.numeracion_vigas = marca(id); break;
        case 43: o.dim_vigas = marca(id); break;
        case 44: o.desniveles = marca(id); break;
        case 45: o.espesores = marca(id); break;
        case 46: o.secciones = marca(id); break;
        case 47: o.lineas_acotacion = marca(id); break;
        case DLGSELPL_REPL_FILOS: o.filos_vigas = marca(id); break;
        default: ERROR_INTERNO(); break;
        }
        // Runs after every option of this kind. It enforces the nesting, writes the range and
        // checks again and shows or hides the groups.
        muestra_replanteo(o, grupos, plantas);
        return;
    }
    if (p->tipo == PLANO_ALZADO_MUROS) {
        pl_alzado_muros_t &o = p->u.pl_alzado_muros;
        const uint16_t plantas = (uint16_t)std::clamp<int32_t>(s->numPlantas, 0, USHRT_MAX - 1);
        // Shared by the four pop-ups of sizes and thicknesses; id is the item being handled, and
        // only an entry from 0 to 4 is stored.
        auto popup = [&](int32_t *campo) {
            const int16_t sel = pop_GetSeleccion(s->dlg, id);
            if (sel >= 0 && sel <= 4) *campo = sel;
        };
        switch (id) {
        case DLGSELPL_PLANTA_INICIAL:
        case DLGSELPL_PLANTA_FINAL: lee_rango(id, &o.inicial, &o.final, id == DLGSELPL_PLANTA_FINAL, 1, plantas); break;
        case DLGSELPL_ESCALA: lee_divisor(&o.divEscala, 1, 500); break;
        case DLGSELPL_TABLA_MEDI: o.con_tabla_medi = marca(id); break;
        case DLGSELPL_RESUMEN_MEDI: o.con_resumen_medi = marca(id); break;
        case DLGSELPL_MUROS_ALZADO: o.con_alzado = marca(id); break;
        case DLGSELPL_MUROS_ARMADOS_ALZADO: o.con_armados_en_alzado = marca(id); break;
        case DLGSELPL_MUROS_SECCION: o.con_seccion = marca(id); break;
        case DLGSELPL_MUROS_ARMADOS: o.con_armados = marca(id); break;
        case DLGSELPL_MUROS_CONTORNO: o.con_contorno = marca(id); break;
        case DLGSELPL_MUROS_RECUBRIMIENTO: o.con_recubrimiento = marca(id); break;
        case DLGSELPL_MUROS_GROSOR1: popup(&o.grosor1); break;
        case DLGSELPL_MUROS_TAMANYO1: popup(&o.tamanyo1); break;
        case DLGSELPL_MUROS_GROSOR2: popup(&o.grosor2); break;
        case DLGSELPL_MUROS_TAMANYO2: popup(&o.tamanyo2); break;
        default: ERROR_INTERNO(); break;
        }
        muestra_muros(o);
        return;
    }
    if (p->tipo == PL_LOSAS_APOYADAS || p->tipo == PL_MUROS_SOTANO || p->tipo == PLANO_MENSULAS ||
        p->tipo == PLANO_STELMOX) {
        pl_familia_t &o = familia_de(p);
        auto tamanyo = [&](int32_t *campo) {
            const int16_t sel = pop_GetSeleccion(s->dlg, id);
            if (sel >= 0 && sel <= 4) *campo = sel;
        };
        switch (id) {
        case DLGSELPL_FAMILIA_ESCALA: lee_divisor(&o.divEscala, 1, 500, id); break;
        case DLGSELPL_FAMILIA_TAMANYO1: tamanyo(&o.tamanyo1); break;
        case DLGSELPL_FAMILIA_TAMANYO2: tamanyo(&o.tamanyo2); break;
        case DLGSELPL_TABLA_MEDI: o.con_tabla_medi = marca(id); break;
        case DLGSELPL_RESUMEN_MEDI: o.con_resumen_medi = marca(id); break;
        default:
            // Basement walls have six checks more than the other family kinds. marca_sotano
            // returns the field itself, so its result is tested first and then written through.
            if (p->tipo == PL_MUROS_SOTANO && marca_sotano(o, id) != nullptr) *marca_sotano(o, id) = marca(id);
            else ERROR_INTERNO();
            break;
        }
        return;
    }
    if (p->tipo == PLANO_ESCALERAS) {
        pl_escaleras_t &o = p->u.pl_escaleras;
        switch (id) {
        case DLGSELPL_ESCALA_H: lee_divisor(&o.divEscalaPlanta, 1, 500, id); break;
        case DLGSELPL_ESCALA_V: lee_divisor(&o.divEscalaSeccion, 1, 500, id); break;
        case DLGSELPL_ESCALERA_DIBUJAR: {
            const int16_t sel = pop_GetSeleccion(s->dlg, id);
            if (sel >= 0 && sel <= 2) {
                // Entry 0 sets both, entry 1 clears the section and entry 2 clears the plan. No
                // entry clears both, which keeps the rule applied when the plan is shown.
                o.dibujar_planta = sel != 2;
                o.dibujar_seccion = sel != 1;
            }
            break;
        }
        case DLGSELPL_ESCALERA_ARMADURA: o.con_armadura_en_planta = marca(id); break;
        case DLGSELPL_ESCALERA_ARMADO_APARTE: o.con_armado_aparte_en_seccion = marca(id); break;
        case DLGSELPL_ESCALERA_CARGAS: o.con_cuadro_de_cargas = marca(id); break;
        case DLGSELPL_TABLA_MEDI: o.con_tabla_medi = marca(id); break;
        case DLGSELPL_RESUMEN_MEDI: o.con_resumen_medi = marca(id); break;
        default: ERROR_INTERNO(); break;
        }
        return;
    }
    if (p->tipo == PLANO_PUNZO) {
        pl_punzo_t &o = p->u.pl_punzo;
        switch (id) {
        case DLGSELPL_FAMILIA_ESCALA: lee_divisor(&o.divEscala, 1, 500, id); break;
        case DLGSELPL_PUNZO_ESCALA_DETALLES: {   // a whole number only
            double v = 0;
            // Stricter than lee_divisor: 12.5 is refused and the earlier divisor shown again,
            // instead of being cut to 12.
            if (h_LeeValorItem(item(id), 1, 500, &v) && v == (double)(int32_t)v) o.divEscalaDetalles = (int32_t)v;
            h_SetValorItem(s->dlg, item(id), o.divEscalaDetalles, 0);
            break;
        }
        case DLGSELPL_FAMILIA_TAMANYO1: {
            const int16_t sel = pop_GetSeleccion(s->dlg, id);
            if (sel >= 0 && sel <= 4) o.tamanyoDetalles = sel;
            break;
        }
        case DLGSELPL_TABLA_MEDI: o.con_tabla_medi = marca(id); break;
        case DLGSELPL_RESUMEN_MEDI: o.con_resumen_medi = marca(id); break;
        case DLGSELPL_SOTANO_CARGAS + 1: o.con_cuadro_de_armaduras = marca(id); break;
        case DLGSELPL_PUNZO_DETALLE:
            o.con_detalle_armadura = marca(id);
            muestra(DLGSELPL_PUNZO_ESCALA_DETALLES, o.con_detalle_armadura != 0);
            break;
        default: ERROR_INTERNO(); break;
        }
        return;
    }
    if (p->tipo == CONDUCTOS_3D || p->tipo == CONDUCTOS_PLANTA) {
        pl_conductos_t &o = p->u.pl_conductos;
        const uint16_t plantas = (uint16_t)std::clamp<int32_t>(s->numPlantas, 0, USHRT_MAX - 1);
        const BOOL en3d = p->tipo == CONDUCTOS_3D;
        switch (id) {
        case DLGSELPL_CUADRO_INICIAL:
        case DLGSELPL_CUADRO_FINAL:
            // The range and divisor items of the other duct kind are known ids but are ignored, so
            // they neither change the plan nor raise an internal error.
            if (en3d) lee_rango(id, &o.inicial, &o.final, id == DLGSELPL_CUADRO_FINAL, 0, plantas);
            break;
        case DLGSELPL_GRUPO_INICIAL:
        case DLGSELPL_GRUPO_FINAL:
            if (!en3d) lee_rango(id, &o.inicial, &o.final, id == DLGSELPL_GRUPO_FINAL, 0, grupos);
            break;
        case DLGSELPL_CUADRO_ESCALA: if (en3d) lee_divisor(&o.divEscala, 1, 500, id); break;
        case DLGSELPL_ESCALA: if (!en3d) lee_divisor(&o.divEscala, 1, 500); break;
        case DLGSELPL_CONDUCTOS_ACOTADO:
            o.acotado = marca(id);
            muestra_cotas(o.acotado != 0);
            break;
        case DLGSELPL_CONDUCTOS_UNIFILAR: o.unifilar = 1; break;
        case DLGSELPL_CONDUCTOS_REAL: o.unifilar = 0; break;
        default: ERROR_INTERNO(); break;
        }
        return;
    }
    const BOOL esPlanta = p->tipo == PLANO_PLANTA || p->tipo == PLANO_CARGAS;
    if (!esPlanta && p->tipo != PLANO_VIGAS) {
        ERROR_INTERNO();
        return;
    }
    // Floor, load and beam plans keep the same four values in different structures. Pointers to
    // the right fields let the cases below serve them all.
    uint16_t *ini = esPlanta ? &p->u.pl_planta.inicial : &p->u.pl_vigas.inicial;
    uint16_t *fin = esPlanta ? &p->u.pl_planta.final : &p->u.pl_vigas.final;
    int16_t *tabla = esPlanta ? &p->u.pl_planta.con_tabla_medi : &p->u.pl_vigas.con_tabla_medi;
    int16_t *resumen = esPlanta ? &p->u.pl_planta.con_resumen_medi : &p->u.pl_vigas.con_resumen_medi;
    switch (id) {
    case DLGSELPL_GRUPO_INICIAL:
    case DLGSELPL_GRUPO_FINAL: lee_rango(id, ini, fin, id == DLGSELPL_GRUPO_FINAL, 0, grupos); break;
    case DLGSELPL_ESCALA:
        if (esPlanta) {
            lee_divisor(&p->u.pl_planta.divEscala, 1, 500);
        } else {   // the sections follow the plan's divisor down, or when they were equal
            pl_vigas_t &o = p->u.pl_vigas;
            const int32_t antes = o.divEscala;
            lee_divisor(&o.divEscala, 20, 250);
            // From 50 with sections at 50, typing 100 makes both 100. From 50 with sections at 20,
            // typing 100 leaves 20. From 50 with sections at 40, typing 30 brings the sections
            // down to 30. The earlier divisor must be kept in antes, since lee_divisor overwrites
            // it.
            if (o.divEscala != antes && (o.divEscalaSecciones == antes || o.divEscalaSecciones > o.divEscala)) {
                o.divEscalaSecciones = o.divEscala;
                h_SetValorItem(s->dlg, item(DLGSELPL_ESCALA_SECCIONES), o.divEscalaSecciones, 0);
            }
        }
        break;
    case DLGSELPL_ESCALA_SECCIONES: {
        double v = 0;
        if (p->tipo != PLANO_VIGAS) break;
        if (h_LeeValorItem(item(id), 20, 250, &v))
            p->u.pl_vigas.divEscalaSecciones = std::min<int32_t>((int32_t)v, p->u.pl_vigas.divEscala);
        h_SetValorItem(s->dlg, item(id), p->u.pl_vigas.divEscalaSecciones, 0);
        break;
    }
    case DLGSELPL_TIPO_PLANTA: {
        const int16_t sel = pop_GetSeleccion(s->dlg, id);
        if (p->tipo == PLANO_PLANTA && sel >= 0) p->u.pl_planta.numPlanoTipo = (uint16_t)sel;
        break;
    }
    case DLGSELPL_CONF_CARGAS: {
        const int16_t sel = pop_GetSeleccion(s->dlg, id);
        // The entry counts load configurations only, so it is translated to the definition's index
        // before it is stored. For the floor plans' pop-up above, the entry is the index itself.
        if (p->tipo == PLANO_CARGAS && sel >= 0 && (size_t)sel < s->confCargas.size())
            p->u.pl_planta.numPlanoTipo = s->confCargas[(size_t)sel];
        break;
    }
    case DLGSELPL_TABLA_MEDI: *tabla = dlg_ItemMarcado(item(id)) ? 1 : 0; break;
    case DLGSELPL_RESUMEN_MEDI: *resumen = dlg_ItemMarcado(item(id)) ? 1 : 0; break;
    default: ERROR_INTERNO(); break;
    }
}

/* ---------------------------------------------------------------- the table */

int16_t elige_en_celda(const std::vector<std::string> &textos, int16_t actual)
{
    // With one text or none there is nothing to choose, and -1 tells the caller to leave the cell
    // alone.
    if (textos.size() <= 1) return -1;
    ASERTO_TEXTO(actual >= 0, "opcSel >= 0");
    // One pop-up serves both the kinds and the devices, so it is filled each time it opens. A kind
    // or device not found comes in as a negative number and opens on the first entry.
    llena_popup(DLGSELPL_POPUP_CELDA, textos, std::max<int16_t>(actual, 0), 0);
    return h_PopUpEnCelda(s->dlg, item(s->idLista), item(DLGSELPL_POPUP_CELDA));
}

int16_t elige_par(int16_t idPopup, int16_t actual)
{
    pop_SetSeleccion(s->dlg, idPopup, actual ? 1 : 0);
    const int16_t r = h_PopUpEnCelda(s->dlg, item(s->idLista), item(idPopup));
    ASERTO_TEXTO(r < 2, "opcSel < 2");
    // Gives 1 or 0 for the choice made, -1 when there was none, so the caller can tell a choice of
    // 0 from a cancel.
    return r >= 0 && r < 2 ? r : -1;
}

void cambia_tipo(plano_t *p, int32_t tipo)
{
    // Choosing the kind the plan already has must not reset its options to the defaults.
    if (tipo == p->tipo) return;
    // The old kind's arrays are released while p->tipo still names it, since the kind decides how
    // u is read. The device and the three column switches belong to the plan and not to the kind,
    // so they survive; the options and details start again.
    libera_plano(p);
    const int16_t d = p->dibujar, c = p->con_cuadro, a = p->con_cosmetica;
    const int32_t perif = p->periferico;
    inicia_plano(p, tipo);
    p->dibujar = d;
    p->con_cuadro = c;
    p->con_cosmetica = a;
    p->periferico = perif;
}

void edita_celda(int16_t lin, int16_t col)
{
    plano_t &p = s->lista.lista[lin];
    // the columns in LI_1_'s numbering: 0 produced, 1 annotations, 2 kind, 3 frame, 4 device
    int16_t c = col;
    // In the list with annotations, column 2 becomes 3 and column 3 becomes 4, as it has no kind
    // column. The shortest list also lacks the annotations: 0, 1 and 2 become 0, 3 and 4. Another
    // column becomes 5 and ends in the internal error.
    if (s->idLista == DLGSELPL_LISTA_REDUCIDA) c = col == 2 ? 3 : col == 3 ? 4 : col;
    else if (s->idLista == DLGSELPL_LISTA_SIN_EDICION) c = col == 0 ? 0 : col == 1 ? 3 : col == 2 ? 4 : 5;
    // The full list toggles its X marks with a click, while the other two show words and open a
    // pop-up with both of them.
    const BOOL enPopup = s->idLista != DLGSELPL_LISTA;
    switch (c) {
    case 0:
    case 1:
    case 3: {
        int16_t *flag = c == 0 ? &p.dibujar : c == 1 ? &p.con_cosmetica : &p.con_cuadro;
        if (!enPopup) {
            *flag = *flag ? 0 : 1;
        } else {
            const int16_t r = elige_par(c == 0   ? DLGSELPL_POPUP_DIBUJAR
                                        : c == 1 ? DLGSELPL_POPUP_COSMETICA
                                                 : DLGSELPL_POPUP_CUADRO,
                                        *flag);
            if (r >= 0) *flag = r;
        }
        break;
    }
    case 2: {
        const int16_t r = elige_en_celda(s->nombresTipos, (int16_t)posicion_tipo(p.tipo));
        if (r >= 0 && (size_t)r < s->tiposOfrecidos.size()) {
            const int32_t antes = p.tipo;
            cambia_tipo(&p, s->tiposOfrecidos[(size_t)r]);
            // An unchanged kind keeps the divisor the user may have typed. After a real change it
            // is worked out before the panel is shown, so the panel displays the new value.
            if (p.tipo != antes) escala_instalacion(&p);
            dlgselpl_muestra_plano(&p);
        }
        break;
    }
    case 4: {
        const int16_t r = elige_en_celda(s->nombresPerif, (int16_t)std::max<int32_t>(p.periferico, 0));
        if (r >= 0 && r < s->perifericos.numero && r != p.periferico) {
            p.periferico = r;
            escala_instalacion(&p);
            // Only this kind has an option that depends on the device, its divisor, so the panel
            // of the others is still right.
            if (p.tipo == PLANO_MELDRA) dlgselpl_muestra_plano(&p);
        }
        break;
    }
    default: ERROR_INTERNO(); break;
    }
    h_RedibujaLista(item(s->idLista));
    // The whole row is drawn again, since a change of kind can come with other changes in the same
    // line.
    li_RedibujaCeldas(item(s->idLista), 0, (int16_t)li_Lista(item(s->idLista))->ncols, lin, 1);
}

void define_lineas(int16_t actual)
{
    qitem l = item(s->idLista);
    // The list does not hold the texts: it asks dlgselpl_dato_celda for each cell, so the number
    // of lines has to be given again whenever plans are added or removed. With actual outside the
    // list no cell is selected.
    li_DefineLineas(l, (int16_t)std::min<int32_t>(s->lista.numero, SHRT_MAX), dlgselpl_dato_celda, nullptr);
    if (actual >= 0 && actual < s->lista.numero) li_SetCeldaActual(l, actual, 0);
}

void clic_lista(qevt ev)
{
    qitem l = item(s->idLista);
    const int16_t lin = h_LineaEdListaItem(l), col = h_ColumnaEdListaItem(l);
    if (lin < 0 || lin >= s->lista.numero) return;
    dlgselpl_muestra_plano(&s->lista.lista[lin]);
    // Compared before the last cell is updated. The first click on a cell selects it and shows its
    // plan; the next one on the same cell changes it. Keyboard events only move, and a call
    // without an event counts as a click.
    const BOOL mismo = lin == s->ultLin && col == s->ultCol;
    s->ultLin = lin;
    s->ultCol = col;
    if (mismo && (ev == nullptr || evt_EsRaton(ev))) edita_celda(lin, col);
}

void anyade(BOOL copia)
{
    plano_t *actual = plano_actual();
    plano_t nuevo = {};
    if (copia && actual != nullptr) {
        // The assignment copies the pointers too, so for a moment both plans share their arrays.
        // The two calls below give the new plan its own; without them, releasing one plan would
        // leave the other with freed memory.
        nuevo = *actual;   // with its own details and option arrays
        tpl_copia_detalles(actual->numDetalles, actual->detalles, &nuevo.numDetalles, &nuevo.detalles);
        tpl_copia_opciones(actual->tipo, &actual->u, &nuevo.u);
        // The copy does not take over the number of the sheet it came from; USHRT_MAX leaves it
        // without one, so two plans do not claim the same number.
        if (nuevo.tipo == CARGAS_CIMENTACION) nuevo.u.pl_cargas_cim.numero = USHRT_MAX;
        if (nuevo.tipo == PLANO_REPLANTEO) nuevo.u.pl_replanteo.numero = USHRT_MAX;
    } else {
        const int32_t tipo = s->tiposOfrecidos.empty() ? -1 : s->tiposOfrecidos[0];
        ASERTO_TEXTO(tipo >= 0, "tipo >= 0");
        // With no kind on offer nothing has been added yet, so the list stays as it was.
        if (tipo < 0) return;
        inicia_plano(&nuevo, tipo);
        nuevo.dibujar = nuevo.con_cuadro = nuevo.con_cosmetica = 1;
    }
    // A copy keeps the divisor of its original, and a new plan gets one that fits its device's
    // sheet.
    if (!copia) escala_instalacion(&nuevo);
    // The array may move when it grows, so actual is not used from here on. The counter goes up
    // only when the new plan is stored.
    h2_AnyadeElemento((void **)&s->lista.lista, s->lista.numero, sizeof(plano_t));
    s->lista.lista[s->lista.numero++] = nuevo;
    muestra(DLGSELPL_CAJETINES, CIERTO);
    define_lineas((int16_t)(s->lista.numero - 1));
    // The new line counts as already clicked, so the next click on its first cell changes it.
    s->ultLin = (int16_t)(s->lista.numero - 1);
    s->ultCol = 0;
    dlgselpl_muestra_plano(&s->lista.lista[s->lista.numero - 1]);
}

void borra(void)
{
    qitem l = item(s->idLista);
    const int16_t lin = h_LineaEdListaItem(l);
    if (lin < 0 || lin >= s->lista.numero) return;
    // What the plan owns is released before its place is closed up, because afterwards the
    // pointers to it are gone.
    libera_plano(&s->lista.lista[lin]);
    h2_BorraElemento((void **)&s->lista.lista, s->lista.numero, lin, sizeof(plano_t));
    s->lista.numero--;
    if (s->lista.numero == 0) s->lista.lista = nullptr;
    // The first line becomes the current one, whichever was deleted. Lines, last cell and panel
    // are set together so that none of them refers to the deleted plan.
    define_lineas(0);
    s->ultLin = s->ultCol = 0;
    if (s->lista.numero > 0) {
        dlgselpl_muestra_plano(&s->lista.lista[0]);
    } else {
        muestra(DLGSELPL_CAJETINES, FALSO);
        dlgselpl_muestra_plano(nullptr);
    }
}

// The layer command: the common table or an offered kind's, edited and,
// when accepted, its overrides written.
void capas_de_un_tipo(void)
{
    std::vector<std::string> textos;
    textos.push_back(di_ExpandeTexto("#794#", CIERTO));
    // The first entry is the common table and the offered kinds follow it in order. The padding of
    // their names is taken off for this dialog.
    for (const std::string &n : s->nombresTipos) {
        std::string t = n;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        textos.push_back(t);
    }
    std::vector<const char *> p;
    for (const std::string &t : textos) p.push_back(t.c_str());
    const int16_t r = di_DlogOpcionesEntorno("#440#", (int16_t)p.size(), p.data());
    if (r <= 0 || (size_t)r > p.size()) return;
    // Answers count from 1: 1 is the common table, 2 is the first offered kind, so the index is r
    // - 2. Zero or less has already returned as a cancel.
    const int16_t tipo = r == 1 ? (int16_t)CAPAS_COMUNES : (int16_t)s->tiposOfrecidos[(size_t)r - 2];
    capas_t capas = {};
    capa_lee_capas_usuario(tipo, &capas);
    // A kind without layer groups gets a message and no dialog. The file is written only when the
    // dialog ends with 1, and a failure is reported with the system's reason.
    if (capas.numGrupos == 0) di_DlogInfoEntorno("#497#");
    else if (dlgcapa_dialogo_capas(tipo, &capas) == 1 && !capa_graba_capas_usuario(tipo, &capas))
        di_DlogErrorEntorno("#2465#", 0, capa_nombre_fichero(tipo) != nullptr ? capa_nombre_fichero(tipo) : "", strerror(errno));
    // Reached after a cancel and a failed write as well, so the table read is released in each
    // case.
    capa_libera_capas(&capas);
}

// The options button of a floor or loads plan: the floor plan definitions
// dialog on the installation's list and the plan's definition; accepted,
// both pop-ups and the load configurations are built again from the list
// and every loads plan is checked against them as at the opening.
void opciones_de_planta(void)
{
    plano_t *p = plano_actual();
    if (p == nullptr) return;
    // The same button opens a different dialog for each kind; these options belong to the
    // installation and not to the plan. Floor and load plans go on below, as their dialog can
    // change lists this one relies on.
    switch (p->tipo) {   // the installation's options of the other kinds
    case DESPIECE_PILARES: dgcfpil_opciones(1); return;
    case CUADRO_PILARES: dgcfpil_opciones(0); return;
    case CARGAS_CIMENTACION: dopcarga_opciones(); return;
    case PLANO_ESCALERAS: dlgesca_opciones(); return;
    case PLANO_PORTICOS_3D: {   // PLORIX.PLT's sizes and thicknesses, written only when accepted
        defplano_porticos_t f = {};
        defplano_lee_porticos(&f);
        if (dgopdib_opciones(&f) == 1 && !defplano_graba_porticos(&f))
            di_DlogErrorEntorno("#2465#", 0, DEFPLANO_FICHERO_PORTICOS, errno != 0 ? strerror(errno) : "");
        return;
    }
    case PLANO_VIGAS:   // the beam drawing options are the program's own
        if (s->fnc != nullptr && s->fnc->fncPlantas != nullptr &&
            s->fnc->fncPlantas->pln_lanzar_dialogo_opciones_de_vigas != nullptr)
            s->fnc->fncPlantas->pln_lanzar_dialogo_opciones_de_vigas();
        return;
    default: break;
    }
    if ((p->tipo != PLANO_PLANTA && p->tipo != PLANO_CARGAS) || s->tiposPlanoPlanta == nullptr) return;
    uint16_t k = p->u.pl_planta.numPlanoTipo;
    // The dialog works on a copy of the index, so a cancel leaves the plan's own number untouched
    // even when it was past the list.
    if (k >= s->tiposPlanoPlanta->numero) k = 0;
    if (dlgpluma_edita_planos(s->tiposPlanoPlanta, &k) <= 0) return;
    p->u.pl_planta.numPlanoTipo = k;
    // Comes before the pop-ups and the check of the plans, as both read confCargas, and its
    // indexes refer to the list as it was before the edit.
    construye_conf_cargas();
    std::vector<std::string> defs, confs;
    for (int32_t i = 0; i < s->tiposPlanoPlanta->numero; i++) defs.push_back(nombre_definicion(i));
    for (uint16_t c : s->confCargas) confs.push_back(nombre_definicion(c));
    llena_popup(DLGSELPL_TIPO_PLANTA, defs, 0, 30);
    llena_popup(DLGSELPL_CONF_CARGAS, confs, 0, 30);
    comprueba_planos_cargas(&s->lista);
    // A plan of the same kind hides nothing by itself. Without this step a load plan whose first
    // configuration has just been added would show the pop-up together with the item that says
    // there is none.
    oculta_tipo(s->tipoActual);
    s->tipoActual = -1;
    dlgselpl_muestra_plano(p);
}

// The title blocks of the devices the plans use: the assignments' devices
// turned into lines of the names shown and back after the dialog.
void cajetines_de_perifericos(void)
{
    tpl_depura_tipo_plano(&s->lista);
    std::vector<std::string> nombres;
    for (int32_t i = 0; i < s->lista.numero; i++) {
        const int32_t k = s->lista.lista[i].periferico;
        if (k < 0 || k >= s->perifericos.numero) continue;
        const std::string n = s->perifericos.lista[k].nombre;
        // Devices are told apart by name, in the order in which the plans use them. The position
        // in this list is the line number the title block dialog works with.
        if (std::find(nombres.begin(), nombres.end(), n) == nombres.end()) nombres.push_back(n);
    }
    if (nombres.empty()) return;
    auto linea_de = [&](const std::string &n) {
        return (int32_t)(std::find(nombres.begin(), nombres.end(), n) - nombres.begin());
    };
    for (int32_t i = 0; i < s->lista.numCajetines; i++) {
        cajetin_plano_t &c = s->lista.listaCaj[i];
        // For the time of the dialog, periferico holds a line of nombres in place of a device
        // index. One that has no line gets the count of names, a number past the end that the way
        // back recognises.
        const int32_t linea = c.periferico >= 0 && c.periferico < s->perifericos.numero
                                  ? linea_de(s->perifericos.lista[c.periferico].nombre)
                                  : (int32_t)nombres.size();
        ASERTO_TEXTO(linea < (int32_t)nombres.size(), "pos >= 0");
        c.periferico = linea;
    }
    std::vector<char *> p;
    // The names are handed over by address, so nombres must not grow or shrink until the lines
    // have been turned back.
    for (std::string &n : nombres) p.push_back(n.data());
    dlgcaj_edita_cajetines(&s->lista.listaCaj, &s->lista.numCajetines, p.data(), (int32_t)p.size());
    for (int32_t i = 0; i < s->lista.numCajetines; i++) {
        cajetin_plano_t &c = s->lista.listaCaj[i];
        int32_t k = -1;
        // The way back looks for the name, since a line can also belong to an assignment added in
        // the dialog. When two devices have one name, the first of them is taken; a line without a
        // device becomes device 0.
        for (uint16_t j = 0; c.periferico >= 0 && (size_t)c.periferico < nombres.size() && j < s->perifericos.numero; j++)
            if (nombres[(size_t)c.periferico] == s->perifericos.lista[j].nombre) {
                k = j;
                break;
            }
        ASERTO_TEXTO(k >= 0, "pos >= 0");
        c.periferico = k >= 0 ? k : 0;
    }
}

// The details of the current plan, edited in their own dialog.
void detalles_del_plano(void)
{
    plano_t *p = plano_actual();
    if (p == nullptr) return;
    // Works on the plan of the working list, so a cancel of the whole selection also drops what
    // was changed here. The line of names is then built again.
    tpl_edita_detalles(&p->numDetalles, &p->detalles);
    refresca_detalles();
}

}   // namespace

void *dlgselpl_dato_celda(int16_t idItem, int16_t linea, int16_t columna)
{
    if (s == nullptr) return nullptr;
    // Emptied first, so a line outside the list gives an empty text instead of the previous
    // cell's.
    s->celda[0] = '\0';
    if (linea < 0 || linea >= s->lista.numero) return s->celda;
    const plano_t &p = s->lista.lista[linea];
    const char *perif = p.periferico >= 0 && p.periferico < s->perifericos.numero
                            ? s->perifericos.lista[p.periferico].nombre
                            : "";
    auto flag = [](int16_t f) { return f ? "X" : " "; };
    auto cat = [](int16_t f, int si, int no) {
        // One buffer shared by its calls: the text has to be expanded before cat is used again, as
        // the cases below do.
        static char b[8];
        snprintf(b, sizeof b, "#%d#", f ? si : no);
        return b;
    };
    std::string t;
    if (idItem == DLGSELPL_LISTA) {
        switch (columna) {
        case 0: t = flag(p.dibujar); break;
        case 1: t = flag(p.con_cosmetica); break;
        case 2: {
            const int32_t pos = posicion_tipo(p.tipo);
            t = pos >= 0 ? s->nombresTipos[(size_t)pos] : "";
            break;
        }
        case 3: t = flag(p.con_cuadro); break;
        case 4: t = perif; break;
        default: ERROR_INTERNO(); break;
        }
    } else {
        const BOOL conCosmetica = idItem == DLGSELPL_LISTA_REDUCIDA;
        // This numbering is not the one of edita_celda, because neither of these lists has a kind
        // column. Without annotations, columns 0, 1 and 2 become 0, 2 and 3, so case 1 is passed
        // over.
        const int16_t c = conCosmetica ? columna : (columna == 0 ? 0 : columna + 1);
        switch (c) {
        case 0: t = di_ExpandeTexto(cat(p.dibujar, 715, 1383), CIERTO); break;
        case 1: t = di_ExpandeTexto(cat(p.con_cosmetica, 1643, 1644), CIERTO); break;
        case 2: t = di_ExpandeTexto(cat(p.con_cuadro, 716, 1384), CIERTO); break;
        case 3: t = perif; break;
        default: ERROR_INTERNO(); break;
        }
    }
    snprintf(s->celda, sizeof s->celda, "%s", t.c_str());
    return s->celda;
}

// Receives the events of all the dialog's items and sends them on. A NULL event stands for a call
// made by the program and is treated as a click. Options end in cambia_opcion, while buttons act
// only on a real click.
int16_t dlgselpl_func_item(qdlog, qitem it, qevt ev)
{
    if (s == nullptr || it == nullptr) return 1;
    const int16_t id = it->id;
    switch (id) {
    case DLGSELPL_LISTA:
    case DLGSELPL_LISTA_REDUCIDA:
    case DLGSELPL_LISTA_SIN_EDICION:
        // The other two lists are hidden and hold no lines, so only the one in use is followed.
        if (id == s->idLista) clic_lista(ev);
        break;
    case DLGSELPL_MAS:
    case DLGSELPL_COPIA:
        // Copying with an empty list adds a plain new plan, as there is no original.
        if (ev == nullptr || evt_EsClic(ev)) anyade(id == DLGSELPL_COPIA && s->lista.numero > 0);
        break;
    case DLGSELPL_MENOS:
        if ((ev == nullptr || evt_EsClic(ev)) && s->lista.numero > 0) borra();
        break;
    case DLGSELPL_GRABA: dlgselpl_graba_planos(s->obra, s->nombreObra, s->dir, s->ext, &s->lista, s->fnc); break;
    case DLGSELPL_CAJETINES:
        if (ev == nullptr || evt_EsClic(ev)) cajetines_de_perifericos();
        break;
    case DLGSELPL_DETALLES:
        if (ev == nullptr || evt_EsClic(ev)) detalles_del_plano();
        break;
    case DLGSELPL_CAPAS: capas_de_un_tipo(); break;
    case DLGSELPL_OPCIONES:
        if (ev == nullptr || evt_EsClic(ev)) opciones_de_planta();
        break;
    case DLGSELPL_CIM_ROTULOS:   // the label offsets of the foundation-load sheet shown
        if ((ev == nullptr || evt_EsClic(ev)) && hay_dialogo_rotulos()) {
            qitem l = item(s->idLista);
            const int16_t lin = l != nullptr ? h_LineaEdListaItem(l) : -1;
            if (lin >= 0 && lin < s->lista.numero && s->lista.lista[lin].tipo == CARGAS_CIMENTACION)
                s->fnc->fncPilares->pil_cargcim_edita_despl_rotulos(s->obra, &s->lista, lin);
        }
        break;
    case DLGSELPL_ROTULOS:
    case DLGSELPL_ROTULOS_DETALLE:
    case DLGSELPL_ROTULOS_TABLA:
        if (ev == nullptr || evt_EsClic(ev)) dlgpref_opciones();
        break;
    case DLGSELPL_DESPIECE_DETALLE:
    case DLGSELPL_DESPIECE_TABLA:
        // The value is stored first and the box arranged after it. For these two checks the button
        // is the next id, which is why id + 1 is enough.
        cambia_opcion(id);
        caja_con_boton(id, (int16_t)(id + 1), CIERTO);
        break;
    case DLGSELPL_TABLA_MEDI:
        cambia_opcion(id);
        caja_con_boton(DLGSELPL_TABLA_MEDI, DLGSELPL_ROTULOS, CIERTO);
        break;
    case DLGSELPL_BOTON_PLACAS:
        if ((ev == nullptr || evt_EsClic(ev)) && plano_actual() != nullptr) {
            // The same anchor plate options exist in three kinds, each in its own structure, so
            // the kind picks the address to be edited.
            plano_t *p = plano_actual();
            if (p->tipo == DESPIECE_PILARES) dgescplc_opciones(&p->u.desp_pil.placas);
            else if (p->tipo == CUADRO_PILARES) dgescplc_opciones(&p->u.pl_cuadro_pilares.placas);
            else if (p->tipo == PLANO_PORTICOS_3D) dgescplc_opciones(&p->u.pl_porticos_3d.placas);
        }
        break;
    case DLGSELPL_PLACAS:
        cambia_opcion(id);
        caja_con_boton(DLGSELPL_PLACAS, DLGSELPL_BOTON_PLACAS, CIERTO);
        break;
    case DLGSELPL_GRUPO_INICIAL:
    case DLGSELPL_GRUPO_FINAL:
    case DLGSELPL_ESCALA:
    case DLGSELPL_ESCALA_SECCIONES:
    case DLGSELPL_TIPO_PLANTA:
    case DLGSELPL_CONF_CARGAS:
    case DLGSELPL_RESUMEN_MEDI:
    case DLGSELPL_PLANTA_INICIAL:
    case DLGSELPL_PLANTA_FINAL:
    case DLGSELPL_ESCALA_H:
    case DLGSELPL_ESCALA_V:
    case DLGSELPL_DESPIECE_RESUMEN:
    case DLGSELPL_DESPIECE_DIBUJAR:
    case DLGSELPL_CUADRO_INICIAL:
    case DLGSELPL_CUADRO_FINAL:
    case DLGSELPL_CUADRO_ESCALA:
    case DLGSELPL_CUADRO_RESUMEN:
    case DLGSELPL_CUADRO_ESTRIBOS:
    case DLGSELPL_CUADRO_LONG_BARRAS:
    case DLGSELPL_CUADRO_LONG_ESTRIBOS:
    case DLGSELPL_CIM_REFERENCIAS:
    case DLGSELPL_CIM_DIMENSIONES:
    case DLGSELPL_CIM_POSICION:
    case DLGSELPL_CIM_PUNTO_FIJO:
    case DLGSELPL_CIM_DESNIVELES:
    case DLGSELPL_CIM_ARRANQUES:
    case DLGSELPL_CIM_MOMENTOS:
    case DLGSELPL_CIM_CORTANTES:
    case DLGSELPL_CIM_AL_PUNTO_FIJO:
    case DLGSELPL_CIM_AL_CENTRO:
    case DLGSELPL_CONDUCTOS_ACOTADO:
    case DLGSELPL_CONDUCTOS_UNIFILAR:
    case DLGSELPL_CONDUCTOS_REAL:
    case DLGSELPL_COTAS_UNIDADES:
    case DLGSELPL_COTAS_TAMANYO:
    case DLGSELPL_FAMILIA_ESCALA:
    case DLGSELPL_FAMILIA_TAMANYO1:
    case DLGSELPL_FAMILIA_TAMANYO2:
    case 149:
    case 150:
    case 151:
    case 152:
    case 153:
    case 154:
    case DLGSELPL_PUNZO_DETALLE:
    case DLGSELPL_PUNZO_ESCALA_DETALLES:
    case DLGSELPL_ESCALERA_ARMADURA:
    case DLGSELPL_ESCALERA_ARMADO_APARTE:
    case DLGSELPL_ESCALERA_CARGAS:
    case DLGSELPL_ESCALERA_DIBUJAR: cambia_opcion(id); break;
    case DLGSELPL_REPL_PILARES:
    case DLGSELPL_REPL_CONTORNOS:
    case 36:
    case 37:
    case 38:
    case DLGSELPL_REPL_VIGAS:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
    case DLGSELPL_REPL_POR_GRUPOS:
    case DLGSELPL_REPL_POR_PLANTAS:
    case DLGSELPL_REPL_GRUPO_INICIAL:
    case DLGSELPL_REPL_GRUPO_FINAL:
    case DLGSELPL_REPL_PLANTA_INICIAL:
    case DLGSELPL_REPL_PLANTA_FINAL:
    case DLGSELPL_REPL_ESCALA:
    case DLGSELPL_REPL_MEDICION:
    case DLGSELPL_REPL_FILOS:
    case DLGSELPL_MUROS_ALZADO:
    case DLGSELPL_MUROS_ARMADOS_ALZADO:
    case DLGSELPL_MUROS_SECCION:
    case DLGSELPL_MUROS_ARMADOS:
    case DLGSELPL_MUROS_CONTORNO:
    case DLGSELPL_MUROS_RECUBRIMIENTO:
    case DLGSELPL_MUROS_GROSOR1:
    case DLGSELPL_MUROS_TAMANYO1:
    case DLGSELPL_MUROS_GROSOR2:
    case DLGSELPL_MUROS_TAMANYO2: cambia_opcion(id); break;
    default: {   // the steel frames' and the installations' items
        plano_t *p = plano_actual();
        // The range of ids covers more than the options, so the plates button, the view's label
        // and two other items are left out; they would reach the internal error of
        // cambia_opcion_porticos.
        if (p != nullptr && p->tipo == PLANO_PORTICOS_3D && id >= 53 && id <= 86 && id != DLGSELPL_BOTON_PLACAS &&
            id != P3D_VISTA_TEXTO && id != 61 && id != 62)
            cambia_opcion(id);
        const bool meldra = p != nullptr && p->tipo == PLANO_MELDRA && id >= 164 && id <= 184;
        // The combination pop-up lies outside the profiles' range of ids because the two
        // installation kinds share it.
        const bool longit = p != nullptr && p->tipo == PLANO_MELDRA_LONGIT &&
                            (id == DLGSELPL_INST_COMBINACION || (id >= 191 && id <= 211));
        if (!meldra && !longit) break;
        if (id == DLGSELPL_INST_CALCULO_NUDOS || id == DLGSELPL_INST_CALCULO_TRAMOS || id == DLGSELPL_INST_CUADROS ||
            id == DLGSELPL_LONG_GUITARRA || id == DLGSELPL_LONG_CALCULO) {
            // Buttons open the program's own dialogs and need an enabled item and a click. The
            // other items in these ranges change a value of the plan.
            if ((ev == nullptr || evt_EsClic(ev)) && dlg_ItemHabilitado(it)) boton_instalacion(p, id);
        } else {
            cambia_opcion(id);
        }
        break;
    }
    }
    return 1;
}

// The checks made on acceptance; 0 keeps the dialog open after a message. A cancel passes at once.
// The ranges are looked at first, plan by plan, so the comparison of pairs that follows works on
// ranges known to run upwards.
int16_t dlgselpl_func_fin(qdlog, int16_t resultado)
{
    if (s == nullptr || resultado <= 0) return 1;
    const tipo_plano_t &t = s->lista;
    const uint16_t plantas = (uint16_t)std::clamp<int32_t>(s->numPlantas, 0, USHRT_MAX - 1);
    const uint16_t grupos = (uint16_t)std::clamp<int32_t>(s->numGrupos, 0, USHRT_MAX - 1);
    // A bound held as USHRT_MAX is the first or the last one, so it cannot be out of order: 5 to 3
    // is refused, while 5 to the mark is accepted.
    auto al_reves = [](uint16_t a, uint16_t b) { return a != USHRT_MAX && b != USHRT_MAX && b < a; };
    for (int32_t i = 0; i < t.numero; i++) {
        const plano_t &p = t.lista[i];
        BOOL plantasMal = FALSO, gruposMal = FALSO;
        switch (p.tipo) {
        case DESPIECE_PILARES: plantasMal = al_reves(p.u.desp_pil.inicial, p.u.desp_pil.final); break;
        case CONDUCTOS_3D: plantasMal = al_reves(p.u.pl_conductos.inicial, p.u.pl_conductos.final); break;
        case PLANO_ALZADO_MUROS: plantasMal = al_reves(p.u.pl_alzado_muros.inicial, p.u.pl_alzado_muros.final); break;
        case PLANO_PLANTA:
        case PLANO_CARGAS: gruposMal = al_reves(p.u.pl_planta.inicial, p.u.pl_planta.final); break;
        case PLANO_VIGAS: gruposMal = al_reves(p.u.pl_vigas.inicial, p.u.pl_vigas.final); break;
        case CONDUCTOS_PLANTA: gruposMal = al_reves(p.u.pl_conductos.inicial, p.u.pl_conductos.final); break;
        case PLANO_REPLANTEO: gruposMal = al_reves(p.u.pl_replanteo.primero, p.u.pl_replanteo.ultimo); break;
        case PLANO_TESTS:
        case PLANO_ENVOL_VIGAS:
        case PLANO_ETIQ_VIGAS: ERROR_INTERNO(); break;
        default: break;
        }
        if (plantasMal || gruposMal) {
            di_DlogErrorEntorno(plantasMal ? "#171#" : "#172#", 0, (int)i);
            return 0;
        }
        // Only load plans that are to be produced need a configuration; one switched off does not
        // hold up the dialog.
        if (p.tipo == PLANO_CARGAS && p.dibujar && s->conConfCargas && s->confCargas.empty()) {
            di_DlogErrorEntorno("#2318#", 0);
            return 0;
        }
    }
    // Two plans may not draw the same floors or groups twice on one device. Only column details
    // and beams are compared, and only while both plans are to be produced. Starting j after i
    // looks at each pair once.
    for (int32_t i = 0; i < t.numero; i++) {
        for (int32_t j = i + 1; j < t.numero; j++) {
            const plano_t &a = t.lista[i], &b = t.lista[j];
            if (!a.dibujar || !b.dibujar || a.periferico != b.periferico || a.tipo != b.tipo) continue;
            if (a.tipo != DESPIECE_PILARES && a.tipo != PLANO_VIGAS) continue;
            uint16_t ai, af, bi, bf;
            if (a.tipo == DESPIECE_PILARES) {
                ai = a.u.desp_pil.inicial, af = a.u.desp_pil.final, bi = b.u.desp_pil.inicial, bf = b.u.desp_pil.final;
                // The marks must become numbers before the comparison. Left as it is, an initial
                // USHRT_MAX would read as 65535 and a range from the first floor would seem to
                // begin after all the others.
                resuelve(&ai, &af, 1, plantas);
                resuelve(&bi, &bf, 1, plantas);
            } else {
                ai = a.u.pl_vigas.inicial, af = a.u.pl_vigas.final, bi = b.u.pl_vigas.inicial, bf = b.u.pl_vigas.final;
                resuelve(&ai, &af, 0, grupos);
                resuelve(&bi, &bf, 0, grupos);
            }
            // Both ends are included: 1 to 3 and 3 to 5 overlap, as 3 >= 3 and 5 >= 1, while 1 to
            // 3 and 4 to 6 do not, as 3 >= 4 fails.
            if (af >= bi && bf >= ai) {
                di_DlogErrorEntorno("#737#", 0, (int)(i + 1), (int)(j + 1));
                return 0;
            }
        }
    }
    return 1;
}

const tipo_plano_t *dlgselpl_lista_trabajo(void) { return s != nullptr && s->dlg != nullptr ? &s->lista : nullptr; }

BOOL dlgselpl_graba_planos(obra_t *obra, const char *nombreObra, const char *dir, const char *ext,
                           tipo_plano_t *tipopl, fncPlanos *fncPlano)
{
    // The list is tidied and the column side adjusts its new foundation load plans before anything
    // is written, so the file holds the final state. The caller's list is changed by both steps,
    // also when the write fails.
    tpl_depura_tipo_plano(tipopl);
    if (fncPlano != nullptr && fncPlano->fncPilares != nullptr &&
        fncPlano->fncPilares->pil_cargcim_ajusta_nuevos_planos != nullptr)
        fncPlano->fncPilares->pil_cargcim_ajusta_nuevos_planos(obra, tipopl);
    if (tpl_graba_tipo_plano(nombreObra, dir, ext, tipopl)) return CIERTO;
    aviso_interno("No se puede grabar la lista de planos en %s", FALSO, dir != nullptr ? dir : "");
    return FALSO;
}

namespace {

// The user fields the list's title blocks and details use, in the field
// list: fields no longer used dropped, new ones added empty, sorted by name.
void actualiza_campos(tipo_plano_t *t, int32_t numReservados, const char *const *reservados)
{
    // Leaves the list with exactly the fields in use, keeping the values of those already there.
    // The names in use are taken off one by one as they are found, so what remains at the end are
    // the new fields.
    int16_t numNuevos = 0;
    char **nuevos = nullptr;
    det_busca_campos(t, (int16_t)std::clamp<int32_t>(numReservados, 0, SHRT_MAX), reservados, &numNuevos, &nuevos);
    std::vector<std::string> usados;
    for (int16_t i = 0; i < numNuevos; i++) usados.push_back(nuevos[i] != nullptr ? nuevos[i] : "");
    // The names were copied above, so the lines can be released here.
    cad_libera_lineas(numNuevos, nuevos);
    auto igual = [](const std::string &a, const char *b) {
        // Fields are matched without regard to capitals. The lengths are compared first, which
        // keeps std::equal from reading past the end of b.
        return b != nullptr && a.size() == strlen(b) &&
               std::equal(a.begin(), a.end(), b, [](char x, char y) { return toupper((unsigned char)x) == toupper((unsigned char)y); });
    };
    // i moves on only when a field is kept. With fields A, B, C and names C, D in use: A goes and
    // C takes its place, C is kept, B goes, and D is added, leaving C and D.
    for (int32_t i = 0; i < t->numCampos;) {
        auto u = std::find_if(usados.begin(), usados.end(), [&](const std::string &n) { return igual(n, t->campoCaj[i].nombre); });
        if (u != usados.end()) {
            usados.erase(u);
            i++;
            continue;
        }
        // Both texts are released before the last field is moved over this one; the order lost by
        // that move is restored by the sort below.
        cad_libera(t->campoCaj[i].nombre);
        cad_libera(t->campoCaj[i].valor);
        t->campoCaj[i] = t->campoCaj[t->numCampos - 1];
        t->numCampos--;
    }
    for (const auto &n : usados) {
        h2_AnyadeElemento((void **)&t->campoCaj, t->numCampos, sizeof(campo_cajetin_t));
        // Name and value are duplicated, so each field owns its texts and the removal above can
        // release them in the same way.
        t->campoCaj[t->numCampos].nombre = cad_duplica(n.c_str());
        t->campoCaj[t->numCampos].valor = cad_duplica("");
        t->numCampos++;
    }
    if (t->numCampos == 0 && t->campoCaj != nullptr) {
        mem_free(t->campoCaj);
        t->campoCaj = nullptr;
    }
    std::sort(t->campoCaj, t->campoCaj + t->numCampos, [](const campo_cajetin_t &a, const campo_cajetin_t &b) {
        const char *x = a.nombre != nullptr ? a.nombre : "", *y = b.nombre != nullptr ? b.nombre : "";
        for (; *x != '\0' && *y != '\0'; x++, y++) {
            const int cx = toupper((unsigned char)*x), cy = toupper((unsigned char)*y);
            if (cx != cy) return cx < cy;
        }
        // When one name begins the other, the shorter goes first: AB before ABC. Equal names give
        // false, as std::sort requires.
        return *x == '\0' && *y != '\0';
    });
}

void libera_estado(void)
{
    if (s == nullptr) return;
    // The dialog goes first, while the list that its cells are read from still exists.
    libera_dialogo_si_hay(s->dlg);
    s->dlg = nullptr;
    perif_libera_perifericos(&s->perifericos);
    tpl_libera_tipo_plano(&s->lista);
    // After an acceptance this vector and the working list are already empty, so nothing that now
    // belongs to the caller is released. After a cancel the plans set aside are still here and go
    // with the state.
    for (plano_t &p : s->apartados) libera_plano(&p);
    delete s;
    s = nullptr;
}

// Builds and runs dialog 307 over tipopl; 1 accepted (tipopl replaced), 0 cancelled.
int16_t ejecuta_dialogo(tipo_plano_t *tipopl, int32_t numTiposPrevistos, const int16_t *visibles)
{
    // An early return leaves the release of whatever was already read to libera_estado, which the
    // caller runs after either result; the caller also puts the arrow cursor back.
    cur_PonCursor(CUR_ESPERA);
    ASERTO(numTiposPrevistos <= NUM_TIPOS_PLANO);
    // Keeps the copy of the flags within the fixed array; kinds beyond those announced stay off,
    // as do all of them when visibles is NULL.
    const int32_t n = std::clamp<int32_t>(numTiposPrevistos, 0, NUM_TIPOS_PLANO);
    for (int32_t k = 0; k < n && visibles != nullptr; k++) s->visibles[k] = visibles[k] ? 1 : 0;
    int32_t unicos = 0;
    for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++)
        if (s->visibles[k]) {
            s->numVisibles++;
            if (es_programa_unico(k)) unicos++;
        }
    // The reduced form needs the one visible kind to be one that is offered alone. Such a kind
    // among others is reported, and the dialog goes on with the full list.
    if (s->numVisibles == 1 && unicos == 1) {
        s->reducida = CIERTO;
    } else if (unicos > 0) {
        ASERTO_TEXTO(unicos == 0, "PLANO_PORTICOS_3D, PL_LOSAS_APOYADAS, PL_MUROS_SOTANO, PLANO_MENSULAS, "
                                  "PLANO_STELMOX, PLANO_ESCALERAS and PLANO_PUNZO are offered alone");
    }
    if (s->numVisibles == 0) {
        ASERTO_TEXTO(s->numVisibles > 0, "m_numVisibles > 0");
        return 0;
    }
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGSELPL_DIALOGO, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "dialogo != NULL");
    if (s->dlg == nullptr) return 0;
    for (qitem it = s->dlg->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgselpl_func_item);
    // Several kinds need the list with the kind column; a single one uses a list without it. The
    // choice has to be made before the first list call, because idLista directs all of them.
    s->idLista = s->numVisibles > 1 ? DLGSELPL_LISTA : s->reducida ? DLGSELPL_LISTA_SIN_EDICION : DLGSELPL_LISTA_REDUCIDA;
    for (int16_t id : {DLGSELPL_LISTA, DLGSELPL_LISTA_REDUCIDA, DLGSELPL_LISTA_SIN_EDICION, DLGSELPL_POPUP_CELDA,
                       DLGSELPL_POPUP_DIBUJAR, DLGSELPL_POPUP_CUADRO, DLGSELPL_POPUP_COSMETICA})
        muestra(id, FALSO);
    h_MarcoUserItem(item(DLGSELPL_MARCO), 1, 2);
    // The item's initial text, when longer than 3 characters, serves as a ruler for the room
    // available; at most 200 characters are used.
    const char *td = dlg_GetTextoItem(item(DLGSELPL_TEXTO_DETALLES));
    if (td != nullptr && strlen(td) > 3) s->anchoDetalles = (int16_t)std::min<size_t>(strlen(td), 200);
    muestra(s->idLista, CIERTO);
    h2_BotonesMasMenos(s->dlg, dlgselpl_func_item, s->idLista, DLGSELPL_MAS, DLGSELPL_MENOS, DLGSELPL_COPIA, 1);
    perif_lee_perifericos(&s->perifericos);

    // the offered kinds' names from the resource menu of item 14 (23 entries)
    qmenu m = (qmenu)dlg_GetDatosItem(item(DLGSELPL_POPUP_CELDA));
    ASERTO(m != nullptr && mnu_NumOpciones(m) == NUM_TIPOS_PLANO);
    for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++) {
        if (!s->visibles[k]) continue;
        const char *e = m != nullptr && k < mnu_NumOpciones(m) ? mnu_GetTextoOpcion(m, (int16_t)k) : nullptr;
        std::string nombre = e != nullptr ? e : "";
        // Pushed for each visible kind even when the menu has no text for it, so names and kinds
        // keep the same positions.
        s->nombresTipos.push_back(di_ExpandeTexto(nombre.c_str(), CIERTO));
        s->tiposOfrecidos.push_back(k);
    }
    for (uint16_t i = 0; i < s->perifericos.numero; i++) {
        char b[32];
        snprintf(b, sizeof b, "%-20.20s", s->perifericos.lista[i].nombre);
        s->nombresPerif.push_back(b);
    }

    if (s->visibles[PLANO_PLANTA]) {
        ASERTO_TEXTO(s->visibles[PLANO_CARGAS], "m_visibles[PLANO_CARGAS] == CIERTO");
        ASERTO_TEXTO(s->tiposPlanoPlanta != nullptr && s->tiposPlanoPlanta->numero > 0,
                     "tiposPlanoPlanta->numero != 0");
        s->conConfCargas = CIERTO;
        construye_conf_cargas();
        // The entries are in the order of the definitions and of confCargas, so entry numbers can
        // be stored and read back without a search by name.
        std::vector<std::string> defs, confs;
        for (int32_t i = 0; s->tiposPlanoPlanta != nullptr && i < s->tiposPlanoPlanta->numero; i++)
            defs.push_back(nombre_definicion(i));
        for (uint16_t c : s->confCargas) confs.push_back(nombre_definicion(c));
        llena_popup(DLGSELPL_TIPO_PLANTA, defs, 0, 30);
        llena_popup(DLGSELPL_CONF_CARGAS, confs, 0, 30);
        // Done before the list is copied further down, so the working list starts already
        // corrected; the caller's list keeps the correction even after a cancel.
        comprueba_planos_cargas(tipopl);   // on the caller's list
    } else if (s->numTipoPlanoCim > 0 && s->tipoPlanoCim != nullptr) {
        std::vector<std::string> cim;
        for (int32_t i = 0; i < s->numTipoPlanoCim; i++) {
            char b[64];
            snprintf(b, sizeof b, "%-30.30s", s->tipoPlanoCim[i] != nullptr ? s->tipoPlanoCim[i] : "");
            cim.push_back(b);
        }
        llena_popup(DLGSELPL_TIPO_PLANTA, cim, 0, 30);
    }

    // the contents
    for (const auto &r : RANGOS_PANEL)
        for (int16_t id = r[0]; id <= r[1]; id++) muestra(id, FALSO);
    tpl_copia_tipo_plano(tipopl, &s->lista);
    BOOL quitados = FALSO;
    // From the end to the start, so that closing up a removed place does not move a plan still to
    // be looked at. Inserting each one at the front of apartados gives them back their first
    // order.
    for (int32_t i = s->lista.numero; i-- > 0;) {
        plano_t &p = s->lista.lista[i];
        if (p.tipo >= 0 && p.tipo < NUM_TIPOS_PLANO && s->visibles[p.tipo]) continue;
        if (!quitados) di_DlogErrorEntorno("#667#", 0);
        quitados = CIERTO;
        // The plan is moved, not copied: what it owns now belongs to apartados, so the place in
        // the list is removed without releasing it.
        s->apartados.insert(s->apartados.begin(), p);   // its details go with it
        h2_BorraElemento((void **)&s->lista.lista, s->lista.numero, i, sizeof(plano_t));
        s->lista.numero--;
    }
    if (s->lista.numero == 0 && s->lista.lista != nullptr) {
        mem_free(s->lista.lista);
        s->lista.lista = nullptr;
    }
    define_lineas(0);
    if (s->lista.numero > 0) {
        dlgselpl_muestra_plano(&s->lista.lista[0]);
        muestra(DLGSELPL_CAJETINES, CIERTO);
    } else {
        muestra(DLGSELPL_CAJETINES, FALSO);
        dlgselpl_muestra_plano(nullptr);
    }
    // Set after the first display, so that a first click on the top left cell already counts as a
    // repeated one.
    s->ultLin = s->ultCol = 0;
    cur_PonCursor(CUR_FLECHA);
    const int16_t r = dlg_EjecutaDlogFunc(s->dlg, dlgselpl_func_fin);
    if (r == 1) {   // the plans of other programs stay in the list after the edited ones
        for (const plano_t &p : s->apartados) {
            h2_AnyadeElemento((void **)&s->lista.lista, s->lista.numero, sizeof(plano_t));
            s->lista.lista[s->lista.numero++] = p;
        }
        // The plans now belong to the list again. Left here as well, libera_estado would release
        // them a second time.
        s->apartados.clear();
        // The old content goes first, then the list is handed over whole. Emptying s->lista
        // afterwards leaves libera_estado nothing of the caller's to release.
        tpl_libera_tipo_plano(tipopl);
        *tipopl = s->lista;
        s->lista = {};
    }
    return r == 1 ? 1 : 0;
}

}   // namespace

int16_t dlgselpl_selecciona_planos(tipo_plano_t *tipopl, int32_t numPlantas, int32_t numGrupos,
                                   lista_planos_planta_t *tiposPlanoPlanta, int32_t numTipoPlanoCim,
                                   char *const *tipoPlanoCim, int32_t numTiposPrevistos, const int16_t *visibles,
                                   int32_t numCamposReservados, const char *const *camposReservados,
                                   const char *nombreObra, obra_t *obra, const char *ext, const char *dir,
                                   int16_t modo_batch, fncPlanos *fncPlano)
{
    ASERTO_PUNTERO(tipopl);
    if (tipopl == nullptr) return 0;
    ASERTO_TEXTO(s == nullptr, "one plan selection dialog at a time");
    // The state is one shared pointer, so a second selection would take over the first one's; it
    // is refused with the same 0 as a cancel.
    if (s != nullptr) return 0;
    if (modo_batch != BATCH_NO) {
        ASERTO_TEXTO(modo_batch == BATCH_COMPONER || modo_batch == BATCH_IMPRIMIR,
                     "modo_batch == BATCH_COMPONER || modo_batch == BATCH_IMPRIMIR");
        // In batch mode no dialog opens. The list is saved, its fields are brought up to date from
        // what the plans use, and it is saved again so the file has the new fields too.
        dlgselpl_graba_planos(obra, nombreObra, dir, ext, tipopl, fncPlano);
        actualiza_campos(tipopl, numCamposReservados, camposReservados);
        dlgselpl_graba_planos(obra, nombreObra, dir, ext, tipopl, fncPlano);
        return 1;
    }
    // the selection, then the title-block fields' texts; a cancel of the
    // fields opens the selection again on the list as it now stands
    for (;;) {
        // Each round starts from a fresh state, because libera_estado has released the last one.
        // The caller's pointers are only borrowed and are not released with it.
        s = new estado_t;
        s->numPlantas = numPlantas;
        s->numGrupos = numGrupos;
        s->tiposPlanoPlanta = tiposPlanoPlanta;
        s->numTipoPlanoCim = numTipoPlanoCim;
        s->tipoPlanoCim = tipoPlanoCim;
        s->obra = obra;
        s->fnc = fncPlano;
        s->nombreObra = nombreObra;
        s->dir = dir;
        s->ext = ext;
        const int16_t r = ejecuta_dialogo(tipopl, numTiposPrevistos, visibles);
        libera_estado();
        cur_PonCursor(CUR_FLECHA);
        // In a later round the list accepted before already stands in tipopl, so this cancel gives
        // up only the changes made since then.
        if (r == 0) return 0;
        // Saved before the fields are asked for, so the accepted plans do not depend on how that
        // second dialog ends.
        dlgselpl_graba_planos(obra, nombreObra, dir, ext, tipopl, fncPlano);
        actualiza_campos(tipopl, numCamposReservados, camposReservados);
        // Without fields there is nothing to ask and the selection is finished. A 0 from the
        // fields dialog starts the loop again.
        if (tipopl->numCampos <= 0 || dlgcampo_edita_campos(tipopl) != 0) break;
    }
    // Written once more, now with the texts typed for the fields.
    dlgselpl_graba_planos(obra, nombreObra, dir, ext, tipopl, fncPlano);
    return 1;
}
