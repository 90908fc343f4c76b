// vplan_atributos.cpp - drawing attributes and layers of the output channels.
#define MODULO_FUENTE "vplan_atributos (SALIDAS)"

#include "vplan_atributos.h"

#include "veassert.h"
#include "vpldxf.h"

// Sends attribute changes and layer definitions to the device behind a channel, chosen by the
// channel's kind. The setters below end in this function and pass VPLAN_NOCAMBIAR for whatever
// they leave alone, so a new kind of channel needs a case here and another in vplan_define_capa.
// The two share m_CapaMasAlta: a definition raises it, and plot-file and DXF channels check a
// layer number against it here, so a layer is to be defined before it is made current. The inicial
// value reaches plot files only.
void vplan_atributos(vplan_salida_t *salida, BYTE inicial, BYTE capa, BYTE pluma, BYTE color,
                     BYTE tipo_linea, BYTE extra)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    switch (salida->m_salida) {
    case SALIDA_FILE:
        ASERTO(salida->vplan_file);
        if (salida->vplan_file == NULL) return;
        if (capa != VPLAN_NOCAMBIAR) ASERTO_TEXTO(capa <= salida->m_CapaMasAlta, "capadxf <= salida->m_CapaMasAlta");
        vplf_graba_atributos(inicial, capa, pluma, color, tipo_linea, extra, salida->vplan_file->m_file);
        break;
    case SALIDA_LIMITES:
        break;
    case SALIDA_PANTALLA:
    case SALIDA_HDC:
    case SALIDA_PANEL:
        vplgen_atributos(salida->generico, capa, pluma, color, tipo_linea, extra);
        break;
    case SALIDA_DXF_2D:
    case SALIDA_DXF_3D:   // the leading attribute is a plot-file value
        if (capa != VPLAN_NOCAMBIAR) ASERTO_TEXTO(capa <= salida->m_CapaMasAlta, "capadxf <= salida->m_CapaMasAlta");
        vpldxf_atributos(salida->dxf, capa, pluma, color, tipo_linea, extra);
        break;
    default:
        ERROR_INTERNO();
        break;
    }
}

void vplan_pon_atributo_inicial(vplan_salida_t *salida, BYTE valor)
{
    vplan_atributos(salida, valor, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR,
                    VPLAN_NOCAMBIAR);
}

void vplan_pon_capa(vplan_salida_t *salida, BYTE capa)
{
    // Pen, colour, line type and extra go back to the layer's own values, so a colour set earlier
    // with vplan_pon_color does not survive the change of layer; vplan_repone_atributos is the
    // call that keeps it.
    vplan_atributos(salida, VPLAN_NOCAMBIAR, capa, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA);
}

void vplan_repone_atributos(vplan_salida_t *salida, BYTE capa)
{
    vplan_atributos(salida, VPLAN_NOCAMBIAR, capa, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR,
                    VPLAN_NOCAMBIAR);
}

void vplan_pon_pluma(vplan_salida_t *salida, BYTE pluma)
{
    vplan_atributos(salida, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, pluma, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR,
                    VPLAN_NOCAMBIAR);
}

void vplan_pon_color(vplan_salida_t *salida, BYTE color)
{
    vplan_atributos(salida, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, color, VPLAN_NOCAMBIAR,
                    VPLAN_NOCAMBIAR);
}

void vplan_pon_tipo_linea(vplan_salida_t *salida, BYTE tipo_linea)
{
    vplan_atributos(salida, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, VPLAN_NOCAMBIAR, tipo_linea,
                    VPLAN_NOCAMBIAR);
}

BYTE vplan_define_capa(vplan_salida_t *salida, BYTE numero, const char *nombre, BYTE pluma,
                       BYTE color, BYTE tipo_linea, BYTE extra)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return VPLAN_NOCAMBIAR;
    if (numero == VPLAN_NOCAMBIAR) {
        // 254 is VPLAN_PORCAPA, so the last number handed out is 253.
        ASERTO_TEXTO(salida->m_CapaMasAlta < VPLF_CAPA_MAXIMA, "salida->m_CapaMasAlta < 0xFD");
        if (salida->m_CapaMasAlta >= VPLF_CAPA_MAXIMA) return VPLAN_NOCAMBIAR;
        // With m_CapaMasAlta at 7 the automatic number is 8. Gaps below the highest layer are not
        // filled: after an explicit layer 20 the next automatic one is 21.
        numero = static_cast<BYTE>(salida->m_CapaMasAlta + 1);
    } else {
        ASERTO_TEXTO(numero <= VPLF_CAPA_MAXIMA, "capa <= 253");
        if (numero > VPLF_CAPA_MAXIMA) return VPLAN_NOCAMBIAR;
    }
    // Raised before the device is told, so the number counts as used whatever the device does with
    // the layer. An explicit number below the highest leaves the mark where it is.
    if (numero > salida->m_CapaMasAlta) salida->m_CapaMasAlta = numero;
    switch (salida->m_salida) {
    case SALIDA_FILE:
        ASERTO(salida->vplan_file);
        if (salida->vplan_file == NULL) break;
        vplf_graba_capa(numero, nombre, pluma, color, tipo_linea, extra, salida->vplan_file->m_file);
        break;
    case SALIDA_LIMITES:
        break;
    case SALIDA_PANTALLA:
    case SALIDA_HDC:
    case SALIDA_PANEL:
        vplgen_define_capa(salida->generico, numero, nombre, pluma, color, tipo_linea, extra);
        break;
    case SALIDA_DXF_2D:
    case SALIDA_DXF_3D:
        vpldxf_define_capa(salida->dxf, numero, nombre, pluma, color, tipo_linea, extra);
        break;
    default:
        ERROR_INTERNO();
        break;
    }
    // The caller must use this number and not the one it passed, which may have been 255; on
    // refusal it gets VPLAN_NOCAMBIAR, which as a layer keeps the current one.
    return numero;
}

void vplan_modo_xor(vplan_salida_t *salida, BOOL modo)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    if (salida->m_salida == SALIDA_PANTALLA || salida->m_salida == SALIDA_PANEL)
        vplgen_modo_xor(salida->generico, modo);
}
