// p_portico.cpp - the frame drawing options record (see p_portico.h).
#include "p_portico.h"

#include <cstring>

#include "capausr.h"
#include "plumytam.h"
#include "veassert.h"
#include "velkstr.h"
#include "vigconv.h"

// Turns one input record into the options record that the drawing code reads, and later frees the
// memory it holds. Filling has a fixed order: zero the record, store the two scale divisors and
// raise them to at least 1, set up the layer descriptors, then derive distances and text sizes,
// because the later steps read the divisors. A static table ties each layer slot to a component
// code and to the grade that gives its pen.
#define MODULO_FUENTE "p_portico (PORTICO)"

#define CAPA_SIN_DEFINIR 255   // the channel keeps its current layer

// Component codes of the layer slots, and the grade each takes its pen from.
enum { DE_GROSOR, DE_TAMANYO, DE_GROSOR_SECC, DE_TAMANYO_SECC };
// Slot order matters, because other code picks a descriptor by position, as the label rows do with
// slot 2. A code does not identify a slot: 1521 stands in slots 16 and 17, with one pen taken from
// a thickness and the other from a text size.
static const struct {
    uint16_t codigo;
    int origen;
    int grado;   // index into grosor[] or tamanyo[] (0-based), or the grade itself
} s_capas[PORT_NUM_CAPAS] = {
    {1541, DE_GROSOR, 0},  {1539, DE_GROSOR, 0},   {1516, DE_TAMANYO, 1}, {1519, DE_GROSOR, 1},
    {1537, DE_TAMANYO, 0}, {1537, DE_TAMANYO, 0},  {1528, DE_GROSOR, 2},  {1530, DE_TAMANYO, 2},
    {2186, DE_TAMANYO, 3}, {1532, DE_TAMANYO, 4},  {2188, DE_TAMANYO, 5}, {1534, DE_GROSOR, 3},
    {2190, DE_TAMANYO, 6}, {2192, DE_TAMANYO, 7},  {2192, DE_TAMANYO, 7}, {2194, DE_GROSOR, 4},
    {1521, DE_GROSOR_SECC, 1}, {1521, DE_TAMANYO_SECC, 8}, {1512, DE_TAMANYO, 9}, {1514, DE_TAMANYO, 10},
};

uint16_t port_codigo_capa(int32_t i)
{
    // The index is signed, so both ends are tested before the table is read: 2 gives 1516, while
    // -1 and 20 give 0.
    return i >= 0 && i < PORT_NUM_CAPAS ? s_capas[i].codigo : 0;
}

static port_texto_t texto(int32_t div, int16_t tamanyo)
{
    // plumytam_altura_texto also returns a pen, dropped here because inicia_capas asks for it
    // separately. A height of 2.5 gives 2.0 as the second value.
    port_texto_t t = {};
    plumytam_altura_texto(div, tamanyo, &t.alto);
    t.alto_08 = 0.8 * t.alto;
    return t;
}

static int32_t lado_de_letra(char letra)
{
    switch (letra) {
    case 'A': case 'a': return 0;
    case 'D': case 'd': return 1;
    case 'I': case 'i': return -1;
    default: ERROR_INTERNO(); return 0;
    }
}

static void inicia_capas(opc_portico_t *opc, const port_entrada_opciones_t *e)
{
    fncCapasUsuario_t *f = fnccapausr_tabla();
    capas_t *tabla = f->lee_capas_usuario != NULL ? f->lee_capas_usuario(PORT_TIPO_PLANO_VIGAS) : NULL;
    for (int i = 0; i < PORT_NUM_CAPAS; i++) {
        opcCapa_t *c = &opc->capas[i];
        // Runs before the assignments below, so that the layer and pen set here win over whatever
        // the table put in the descriptor.
        if (tabla != NULL && f->opcapa_inicia != NULL) f->opcapa_inicia(c, s_capas[i].codigo, tabla);
        c->capa = CAPA_SIN_DEFINIR;
        double alto;
        switch (s_capas[i].origen) {
        case DE_GROSOR: c->pluma = plumytam_pluma_grosor(0, e->grosor[s_capas[i].grado]); break;
        // Here the returned pen is what counts; the height written to alto is not used, as texto()
        // obtains it for the record.
        case DE_TAMANYO: c->pluma = plumytam_altura_texto(opc->div_escala, e->tamanyo[s_capas[i].grado], &alto); break;
        // The table value is itself the grade here, not an index: slot 16 asks for grade 1
        // whatever e->grosor holds.
        case DE_GROSOR_SECC: c->pluma = plumytam_pluma_grosor(opc->div_escala_secciones, (int16_t)s_capas[i].grado); break;
        default: c->pluma = plumytam_altura_texto(opc->div_escala_secciones, e->tamanyo[s_capas[i].grado], &alto); break;
        }
    }
    // Set after the loop, because opcapa_inicia receives the whole descriptor and could otherwise
    // replace the line type.
    opc->capas[0].tipoLinea = 5;
    opc->capas[1].tipoLinea = 5;
    if (tabla != NULL && f->libera_capas != NULL) f->libera_capas(tabla);
}

void port_inicia_opciones_plano(opc_portico_t *opc, const port_entrada_opciones_t *e)
{
    ASERTO(opc != NULL && e != NULL);
    if (opc == NULL || e == NULL) return;
    // This overwrites the list and name pointers, so a record already in use must go through
    // port_libera_opciones first or its memory is lost. Fields with no assignment below, such as
    // sin_uso, keep this zero.
    memset(opc, 0, sizeof *opc);

    opc->editando = e->editando;
    opc->div_escala = e->div_escala;
    opc->div_escala_secciones = e->div_escala_secciones;
    if (e->editando)
        ASERTO(e->div_escala == 1 && e->div_escala_secciones == 1);
    else
        ASERTO(e->div_escala > 0 && e->div_escala_secciones > 0);
    // Applied even after a failed assertion, because dist_05, dist_10 and sep_rayado_brochal
    // divide by this value and a 0 would reach them as a division by zero.
    if (opc->div_escala < 1) opc->div_escala = 1;
    if (opc->div_escala_secciones < 1) opc->div_escala_secciones = 1;

    inicia_capas(opc, e);

    const int32_t d = opc->div_escala, ds = opc->div_escala_secciones;
    const double F = plumytam_factor_escala(d), Fs = plumytam_factor_escala(ds);
    const int16_t *s = e->tamanyo;

    opc->modo_despiece = e->modo_despiece;
    opc->dibujar_barras_en_viga = e->dibujar_barras_en_viga;
    opc->dibujar_estribos_en_viga = e->dibujar_estribos_en_viga;
    opc->rotular_escala_en_portico_y_secciones = e->rotular_escala_en_portico_y_secciones;
    opc->rotular_SUPERIOR_INFERIOR_ESTRIBOS = e->rotular_SUPERIOR_INFERIOR_ESTRIBOS;
    opc->acotar = 1;
    opc->opcion_general_b = e->opcion_general_b;
    opc->opcion_general_a = e->opcion_general_a;
    opc->constante_0 = 0;
    opc->rotular_textos_positivos_debajo_de_barra = e->rotular_textos_positivos_debajo_de_barra;
    opc->longitud_armadura_negativa_pasante = e->longitud_armadura_negativa_pasante;
    opc->invertir_posicion_de_barras = e->invertir_posicion_de_barras;
    opc->rotular_distancia_portaestribos_y_positivos = e->rotular_distancia_portaestribos_y_positivos;
    opc->flecha_cotas_patillas_y_anclaje_montaje_y_positivos = e->flecha_cotas_patillas_y_anclaje_montaje_y_positivos;
    opc->lado_acotar_negativa_pasante = lado_de_letra(e->lado_acotar);
    opc->armadura_tipificada_en_positivos = e->armadura_tipificada_en_positivos;
    // Created even when the flag is off, so readers find an empty list and not a null pointer.
    opc->lista_armado_tipo = arr_Crear(0, elem_PUNTERO, 0);
    if (e->armadura_tipificada_en_positivos) vig_lee_posiciones_tipificadas(opc->lista_armado_tipo);
    opc->sep_lineas_ref = 0.0005 * F;
    opc->escribir_posicion = e->escribir_posicion;
    opc->marca_llamador = e->marca_llamador;
    // Divides by the scale directly instead of using F: at divisor 50 this is 0.001, at divisor 1
    // it is 0.05.
    opc->dist_05 = 0.05 / d;
    opc->dist_a[0] = 0.00075 * F;
    opc->dist_a[1] = 0.0003 * F;
    opc->dist_a[2] = 0.002 * F;
    opc->relacion = 0.4;
    opc->dist_b[0] = 0.0005 * F;
    opc->dist_b[1] = 0.0015 * F;
    opc->dist_b[2] = 0.001 * F;
    opc->dist_10 = 0.1 / d;
    opc->sep_cotas = 0.002 * F;
    opc->dist_c[0] = 0.001 * F;
    opc->dist_c[1] = 0.0005 * F;
    opc->formato1 = e->formato_cota[0];
    opc->texto_s1 = texto(d, s[0]);
    // Gap between stacked labels in p_refere.cpp, which skips its level placement when this is not
    // above zero.
    opc->separa_ref = 0.001 * F;
    // Text size of the label rows. It uses the same grade, tamanyo[1], as the pen of layer slot 2
    // with which those rows are drawn.
    opc->texto_s2 = texto(d, s[1]);
    opc->sep_bandas = 0.001 * F;
    opc->sep_armado = 0.003 * F;
    opc->separacion_arm = 0.002 * F;
    ASERTO(opc->separacion_arm > 0.0);
    opc->texto_s3 = texto(d, s[2]);
    opc->texto_s4 = texto(d, s[3]);
    opc->dist_d = 0.001 * F;
    opc->constante_1 = 1;
    opc->texto_s5 = texto(d, s[4]);
    opc->texto_s6 = texto(d, s[5]);
    opc->formato2 = e->formato_cota[1];
    opc->dist_e[0] = 0.00075 * F;
    opc->dist_e[1] = 0.0003 * F;
    opc->sep_estribos = 0.004 * F;
    opc->dist_f = 0.001 * F;
    opc->texto_s7 = texto(d, s[6]);
    opc->acotar_intervalo_estribos = e->acotar_intervalo_estribos;
    opc->dist_g[0] = 0.001 * F;
    opc->dist_g[1] = 0.0005 * F;
    opc->formato3 = e->formato_cota[2];
    opc->texto_s8 = texto(d, s[7]);
    opc->sep_celosias = 0.002 * F;
    opc->dibujar_secciones_derecha = e->dibujar_secciones_derecha;
    opc->opcion_secciones = e->opcion_secciones;
    opc->acumulado_estribos_en_detalle_corte = e->acumulado_estribos_en_detalle_corte;
    opc->dist_secc_a = 0.001 * Fs;
    opc->marca_hueco = 0.0005 * Fs;
    opc->formato1_secciones = e->formato_cota[0];
    // Uses the section divisor, like the pen of slot 17, which takes the same grade tamanyo[8];
    // changing one alone would part the height from the pen.
    opc->texto_s9 = texto(ds, s[8]);
    opc->dist_secc_b = 0.001 * Fs;
    opc->sep_secciones = 0.001 * Fs;
    opc->sep_marcas = 0.002 * F;
    opc->sep_cortes = 0.004 * F;
    opc->sep_entre_cortes = 0.002 * F;
    opc->marca_largo = 0.0015 * F;
    opc->marca_alto = 0.003 * F;
    opc->marca_punta = 0.0003 * F;
    opc->marca_ala = 0.00075 * F;
    opc->dist_h[0] = 0.002 * F;
    opc->dist_h[1] = 0.0015 * F;
    opc->interlinea_nombres = 0.001 * F;
    opc->texto_s10 = texto(d, s[9]);
    opc->sep_textos_izq = 0.001 * F;
    opc->interlinea_notas = 0.001 * F;
    opc->texto_s11 = texto(d, s[10]);
    opc->sep_notas = 0.001 * F;
    opc->prolongacion_pilares = 0.002 * F;
    opc->rotura_prolongacion = 0.001 * F;
    opc->rotura_proporcion = 0.4;
    opc->rotura_alto = 0.0015 * F;
    opc->rotura_ancho = 0.0005 * F;
    opc->sep_rayado_brochal = 0.1 / d;
    opc->sep_detalle = 0.002 * F;
    opc->desfase_cercos = 0.0015 * F;
}

void port_libera_opciones(opc_portico_t *opc)
{
    ASERTO(opc != NULL);
    if (opc == NULL) return;
    if (opc->lista_armado_tipo != NULL) arr_DestruirPunteros(opc->lista_armado_tipo, vig_libera_posicion_tipificada);
    opc->lista_armado_tipo = NULL;
    for (opcCapa_t &c : opc->capas) {
        if (c.nombre != NULL) cad_libera(c.nombre);
        // Cleared, like the list above, so a second call finds nothing left to free.
        c.nombre = NULL;
    }
}

void port_restablece_capas(opc_portico_t *opc)
{
    ASERTO(opc != NULL);
    if (opc == NULL) return;
    // Names, pens and line types are kept; only the channel layer returns to the value
    // inicia_capas gave it.
    for (opcCapa_t &c : opc->capas) c.capa = CAPA_SIN_DEFINIR;
}
