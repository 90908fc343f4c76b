// pilcimen.cpp - foundation or transfer start of columns and shear walls
// (pilcimen.h).
#define MODULO_FUENTE "pilcimen (ENTPIL2)"
#include "pilcimen.h"

#include "cotavist.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "lsdibujo.h"
#include "obra.h"
#include "oppilar.h"
#include "recurgen.h"
#include "angpilar.h"
#include "veassert.h"

namespace {

// A job without shear walls may have a null pantallas; counting it as zero keeps the loops below
// from dereferencing it.
uint16_t num_pantallas(const obra_t *obra) { return obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0; }

// Gives a reference, so the same call reads and assigns. It does not check pantallas, so the index
// must be below num_pantallas.
char &arranque_pantalla(obra_t *obra, uint16_t i) { return obra->pantallas->geoUsada[i].pantUsada.cimentacion_o_apeo; }

}  // namespace

// A kind the job does not have gets no message: with 3 columns, 0 walls and no match, only #1511#
// appears.
void pilcimen_avisa_no_encontrados(int numPilares, int numPantallas, BOOL hay_pilares, BOOL hay_pantallas)
{
    if (numPilares > 0 && numPantallas > 0) {
        if (!hay_pilares && !hay_pantallas) di_DlogInfo("#1510#.");
        else if (!hay_pilares) di_DlogInfo("#1511#.");
        else if (!hay_pantallas) di_DlogInfo("#1512#.");
        return;
    }
    if (numPilares > 0 && !hay_pilares) di_DlogInfo("#1511#.");
    if (numPantallas > 0 && !hay_pantallas) di_DlogInfo("#1512#.");
}

// Radio 0 stands for 'C' and 1 for 'A'; a value other than 'A' opens the box on 'C'. A result
// other than buttons 0 and 1 overwrites the caller's value with PILCIMEN_NINGUNO, which makes the
// marking that follows clear the marks.
int pilcimen_dialogo(char *valor)
{
    const char *botones[3] = {"#1043#", "#1044#", di_TextoCancelar(res_GetIdiomaDefecto())};
    const char *opciones[2] = {"#1692#", "#1691#"};
    int marcada = *valor == 'A' ? 1 : 0;
    const int16_t r = di_DlogGeneral("#1181#", 2, NULL, 3, botones, 2, _RadioBoton, opciones, &marcada, FALSO);
    *valor = r == 0 || r == 1 ? (marcada == 1 ? 'A' : 'C') : (char)PILCIMEN_NINGUNO;
    return r;
}

// The two flags are only ever raised, so the caller must set them to FALSO first. For 'A', an
// element with 'A' gets state 1 and one with 'C' state 2; PILCIMEN_NINGUNO puts them all at 0.
void pilcimen_marca_por_valor(obra_t *obra, char valor, BOOL *hay_pilares, BOOL *hay_pantallas)
{
    ASERTO_PUNTERO(obra);
    const bool ninguno = valor == (char)PILCIMEN_NINGUNO;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const bool igual = obra->pilar[i].cimentacion_o_apeo == valor;
        if (igual && hay_pilares != NULL) *hay_pilares = CIERTO;
        oppilar_pon_marca_pilar(i, ninguno ? 0 : igual ? 1 : 2);
    }
    for (uint16_t i = 0; i < num_pantallas(obra); i++) {
        const bool igual = arranque_pantalla(obra, i) == valor;
        if (igual && hay_pantallas != NULL) *hay_pantallas = CIERTO;
        oppilar_pon_marca_pantalla(i, ninguno ? 0 : igual ? 1 : 2);
    }
    ls_dibuja_zona();
}

int pilcimen_pregunta(obra_t *obra, char *valor)
{
    const int r = pilcimen_dialogo(valor);
    BOOL pil = FALSO, pant = FALSO;
    pilcimen_marca_por_valor(obra, *valor, &pil, &pant);
    if (r == 1) pilcimen_avisa_no_encontrados(obra->numPilares, num_pantallas(obra), pil, pant);
    return r;
}

void pilcimen_asigna(obra_t *obra, uint16_t indice, BOOL es_pilar, char valor)
{
    ASERTO_PUNTERO(obra);
    if (es_pilar) {
        obra->pilar[indice].cimentacion_o_apeo = valor;
        // The element now matches the value in hand, so its own mark is enough and the others need
        // no new pass.
        oppilar_pon_marca_pilar(indice, 1);
    } else {
        arranque_pantalla(obra, indice) = valor;
        oppilar_pon_marca_pantalla(indice, 1);
    }
    ls_dibuja_zona();
}

static BOOL s_cotas = CIERTO;       // the points may be hidden (none hidden by us yet)
static BOOL s_ocultadas = FALSO;   // we hid them

void pilcimen_oculta_cotas(void)
{
    // Points already hidden are left alone and s_ocultadas stays FALSO, so the restore does not
    // show what was hidden elsewhere.
    if (!s_cotas || !cvis_visibles()) return;
    s_cotas = cvis_alterna_visibles();
    s_ocultadas = CIERTO;
    ls_dibuja_zona();
}

void pilcimen_restaura_cotas(void)
{
    if (!s_ocultadas) return;
    s_ocultadas = FALSO;
    // The call toggles, so if the points are already visible again it would hide them; then only
    // the state is reset.
    if (!cvis_visibles()) {
        s_cotas = cvis_alterna_visibles();
        ls_dibuja_zona();
    } else {
        s_cotas = CIERTO;
    }
}

namespace {
char s_ultimo = 'C';         // the value chosen last
char s_valor = (char)PILCIMEN_NINGUNO;
int s_modo = 0;              // 0 assign, 1 query
}  // namespace

// The button pressed becomes the mode. On a cancel s_ultimo keeps the last accepted value, and the
// next box opens on it.
BOOL pilcimen_empieza(obra_t *obra)
{
    s_valor = s_ultimo;
    const int r = pilcimen_pregunta(obra, &s_valor);
    if (r != 0 && r != 1) return FALSO;
    s_ultimo = s_valor;
    s_modo = r;
    return CIERTO;
}

int pilcimen_elegido(obra_t *obra, uint16_t indice, BOOL es_pilar)
{
    if (s_modo == 1) {   // the box opens on the picked element's start
        // pilcimen_empieza loads its starting value from s_ultimo, so the element's start has to
        // be put there first.
        s_ultimo = es_pilar ? obra->pilar[indice].cimentacion_o_apeo : arranque_pantalla(obra, indice);
        pilcimen_empieza(obra);
        return 2;
    }
    pilcimen_asigna(obra, indice, es_pilar, s_valor);
    return 2;
}

void pilcimen_termina(obra_t *obra) { pilcimen_marca_por_valor(obra, (char)PILCIMEN_NINGUNO, NULL, NULL); }

// ---------------------------------------------------------------- the operations' events

static bool s_pide_caja = true;   // the next event asks the running operation's box

void pilcimen_reinicia_opcion(void) { s_pide_caja = true; }

// Returns 0 to go on, 1 when ended, -1 when cancelled or left, and otherwise what elegido gave.
// pregunta, pide and fin_boton may be NULL; elegido and termina are called unchecked.
int pilcimen_opcion_herramienta(char tecla, obra_t *obra, const pilcimen_herramienta_t *h)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(h);
    if (obra == NULL || h == NULL) return -1;
    const bool fuera = tecla == (char)255;
    auto acaba = [&] {
        h->termina(obra);
        pilcimen_restaura_cotas();
        s_pide_caja = true;
    };
    auto pregunta = [&] {
        if (h->pregunta == NULL) return 0;
        pilcimen_oculta_cotas();
        if (h->pregunta(obra)) return 0;
        acaba();
        return 1;
    };
    if (s_pide_caja) {
        if (fuera) {
            acaba();
            return -1;
        }
        // Cleared before asking, because a refused box runs acaba, which sets it again for the
        // next start.
        s_pide_caja = false;
        return pregunta();
    }
    // When the row is being left the box is skipped, so the key reaches angpilar_elige.
    if (h->pide != NULL && h->pide() && !fuera) return pregunta();
    BOOL es_pilar = FALSO;
    uint16_t indice = 0;
    const int r = angpilar_elige(tecla, obra, h->solo_pilares, FALSO, &es_pilar, &indice);
    if (r == -1) {
        acaba();
        return -1;
    }
    if (r == 1) {
        if (h->fin_boton == NULL) {   // the box comes at the next event
            s_pide_caja = true;
            return 0;
        }
        if (h->fin_boton(obra) == 0) return 0;
        acaba();
        return 1;
    }
    if (r != 2) return 0;
    const int e = h->elegido(obra, indice, es_pilar);
    if (e == 1) acaba();
    return e;
}

int pilcimen_opcion(char tecla, obra_t *obra)
{
    // With no fin_boton, the second button brings the box back at the next event; the final FALSO
    // lets shear walls be picked too.
    static const pilcimen_herramienta_t h = {pilcimen_empieza, pilcimen_elegido, pilcimen_termina, NULL, NULL, FALSO};
    return pilcimen_opcion_herramienta(tecla, obra, &h);
}
