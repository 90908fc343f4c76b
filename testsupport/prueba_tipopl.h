// prueba_tipopl.h - writes a job's plan-type list (the .LP? files) of any
// version 0 to 42 for the tests, from a small description of its plans,
// title blocks and fields.
//
// Version 42 is written by the plans' own writer (tpl_texto_tipo_plano),
// as a program of today writes it.  Older versions are written here by
// hand, line by line, in the form each version had, so that a test of the
// reader meets the file an older program left:
//   header      "<v>\t; Version", "<n>\t; Numero de planos"
//   each plan   "<kind>, <device>", "<d>" and d detail names, each followed
//               from version 20 by en_todos_los_planos / en_el_primer_plano;
//               from 9 dibujar / no_dibujar and con_cuadro / sin_cuadro, from
//               18 con_cosmetica / sin_cosmetica; then the kind's block
//   title blocks "<n>", each "<device>" and "N", "V" with "<w> <h>" or "F"
//               with the name
//   fields      "<n>", each name and text
// The kind blocks kept here are the floor plans' (1) and the column
// details' (0):
//   kind 1      "<first>, <last>", the definition, the divisor, from 1
//               con_tabla_medi, from 2 con_resumen_medi
//   kind 0      "<first>, <last>", "<horizontal>, <vertical>" divisors, from 6
//               con_despiece_en_detalle and con_despiece_en_tabla, from 7
//               con_resumen_medi, from 14 what is drawn (0, 1, 2), from 41 the
//               base plates (con_placas_anclaje, divisor, the bolt drawing,
//               the 3D detail)
// Lines end in CR-LF.  Header only; the 42 form links velk_plans.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "planos.h"
#include "tipopl.h"
#include "velkspy.h"
#include "velkstr.h"

struct prueba_tpl_plano_t {
    int tipo = PLANO_PLANTA;        // PLANO_PLANTA or DESPIECE_PILARES
    int periferico = 0;
    std::vector<std::pair<std::string, bool>> detalles;   // name, on every sheet
    bool dibujar = true, con_cuadro = true, con_cosmetica = true;
    unsigned inicial = 65535, final = 65535;              // groups (kind 1) or floors (kind 0)
    // kind 1
    unsigned numPlanoTipo = 0;
    int divEscala = 50;
    bool con_tabla_medi = false, con_resumen_medi = false;
    // kind 0
    int divH = 50, divV = 50;
    bool en_detalle = true, en_tabla = false, resumen = true;
    int que_se_dibuja = DESPPIL_AMBOS;
    bool con_placas = false;
    int divPlacas = 20;
    bool perno = true, detalle_3d = true;
};

struct prueba_tpl_cajetin_t {
    int periferico = 0;
    char letra = 'N';               // N none, V empty of the size, F a title block of the folder
    double ancho = 0, alto = 0;
    std::string fichero;
};

struct prueba_tpl_lista_t {
    std::vector<prueba_tpl_plano_t> planos;
    std::vector<prueba_tpl_cajetin_t> cajetines;
    std::vector<std::pair<std::string, std::string>> campos;
};

namespace prueba_tpl {

inline std::string palabra(bool v, const char *si, const char *no) { return std::string(v ? si : no) + "\r\n"; }

inline std::string bloque(int version, const prueba_tpl_plano_t &p)
{
    std::string s = std::to_string(p.inicial) + ", " + std::to_string(p.final) + "\t; Intervalo\r\n";
    if (p.tipo == PLANO_PLANTA) {
        s += std::to_string(p.numPlanoTipo) + "\t; Tipo de Plano\r\n" + std::to_string(p.divEscala) + "\t; Divisor\r\n";
        if (version >= 1) s += palabra(p.con_tabla_medi, "con_tabla_medi", "sin_tabla_medi");
        if (version >= 2) s += palabra(p.con_resumen_medi, "con_resumen_medi", "sin_resumen_medi");
        return s;
    }
    s += std::to_string(p.divH) + ", " + std::to_string(p.divV) + "\t; Divisores\r\n";
    if (version >= 6)
        s += palabra(p.en_detalle, "con_despiece_en_detalle", "sin_despiece_en_detalle") +
             palabra(p.en_tabla, "con_despiece_en_tabla", "sin_despiece_en_tabla");
    if (version >= 7) s += palabra(p.resumen, "con_resumen_medi", "sin_resumen_medi");
    if (version >= 14) s += std::to_string(p.que_se_dibuja) + "\t; Que se dibuja\r\n";
    if (version >= 41)
        s += palabra(p.con_placas, "con_placas_anclaje", "sin_placas_anclaje") + std::to_string(p.divPlacas) +
             "\t; Divisor\r\n" + palabra(p.perno, "con_dibujo_anclaje_perno", "sin_dibujo_anclaje_perno") +
             palabra(p.detalle_3d, "con_detalle_3d_placa", "sin_detalle_3d_placa");
    return s;
}

// The record the plans' writer takes (freed by the caller with tpl_libera_tipo_plano).
inline tipo_plano_t registro(const prueba_tpl_lista_t &l)
{
    tipo_plano_t t = {};
    t.numero = (int32_t)l.planos.size();
    t.lista = t.numero > 0 ? static_cast<plano_t *>(mem_calloc((size_t)t.numero, sizeof(plano_t))) : nullptr;
    for (int32_t i = 0; i < t.numero; i++) {
        const prueba_tpl_plano_t &q = l.planos[(size_t)i];
        plano_t &p = t.lista[i];
        p.tipo = q.tipo;
        p.periferico = q.periferico;
        p.dibujar = q.dibujar, p.con_cuadro = q.con_cuadro, p.con_cosmetica = q.con_cosmetica;
        tpl_plano_por_defecto(&p, 1);
        p.numDetalles = (int32_t)q.detalles.size();
        if (p.numDetalles > 0) {
            p.detalles = static_cast<detalle_plano_t *>(mem_calloc(q.detalles.size(), sizeof(detalle_plano_t)));
            for (size_t k = 0; k < q.detalles.size(); k++)
                p.detalles[k] = {cad_duplica(q.detalles[k].first.c_str()), (int16_t)(q.detalles[k].second ? 1 : 0)};
        }
        if (q.tipo == PLANO_PLANTA) {
            pl_planta_t &o = p.u.pl_planta;
            o.inicial = (uint16_t)q.inicial, o.final = (uint16_t)q.final;
            o.numPlanoTipo = (uint16_t)q.numPlanoTipo;
            o.divEscala = q.divEscala;
            o.con_tabla_medi = q.con_tabla_medi, o.con_resumen_medi = q.con_resumen_medi;
        } else {
            desp_pil_t &o = p.u.desp_pil;
            o.inicial = (uint16_t)q.inicial, o.final = (uint16_t)q.final;
            o.divEscalaH = q.divH, o.divEscalaV = q.divV;
            o.con_despiece_en_detalle = q.en_detalle, o.con_despiece_en_tabla = q.en_tabla;
            o.con_resumen_medi = q.resumen;
            o.dibujar = q.que_se_dibuja;
            o.placas = {(int16_t)q.con_placas, q.divPlacas, (int16_t)q.perno, (int16_t)q.detalle_3d};
        }
    }
    t.numCajetines = (int32_t)l.cajetines.size();
    if (t.numCajetines > 0) {
        t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(l.cajetines.size(), sizeof(cajetin_plano_t)));
        for (size_t k = 0; k < l.cajetines.size(); k++) {
            const prueba_tpl_cajetin_t &c = l.cajetines[k];
            cajetin_plano_t &d = t.listaCaj[k];
            d.periferico = c.periferico;
            d.tipoCaj = c.letra == 'F' ? CAJ_FICHERO : c.letra == 'V' ? CAJ_VACIO : CAJ_NINGUNO;
            d.ancho = c.ancho, d.alto = c.alto;
            snprintf(d.fichero, sizeof d.fichero, "%s", c.fichero.c_str());
        }
    }
    t.numCampos = (int32_t)l.campos.size();
    if (t.numCampos > 0) {
        t.campoCaj = static_cast<campo_cajetin_t *>(mem_calloc(l.campos.size(), sizeof(campo_cajetin_t)));
        for (size_t k = 0; k < l.campos.size(); k++)
            t.campoCaj[k] = {cad_duplica(l.campos[k].first.c_str()), cad_duplica(l.campos[k].second.c_str())};
    }
    return t;
}

}  // namespace prueba_tpl

// The list's text in the given version (0 to 42).
inline std::string prueba_tipopl_texto(int version, const prueba_tpl_lista_t &l)
{
    if (version >= TPL_VERSION) {
        tipo_plano_t t = prueba_tpl::registro(l);
        char *texto = tpl_texto_tipo_plano(&t);
        std::string r;
        for (const char *c = texto; *c != '\0'; c++) {   // the writer's lines, ended as the file ends them
            if (*c == '\n' && (c == texto || c[-1] != '\r')) r += '\r';
            r += *c;
        }
        cad_libera(texto);
        tpl_libera_tipo_plano(&t);
        return r;
    }
    using prueba_tpl::palabra;
    std::string s = std::to_string(version) + "\t; Version\r\n" + std::to_string(l.planos.size()) +
                    "\t; Numero de planos\r\n";
    for (const prueba_tpl_plano_t &p : l.planos) {
        s += std::to_string(p.tipo) + ", " + std::to_string(p.periferico) + "\t; Tipo de plano y Periferico\r\n";
        s += std::to_string(p.detalles.size()) + "\t; Numero de detalles\r\n";
        for (const auto &[nombre, todos] : p.detalles) {
            s += nombre + "\r\n";
            if (version >= 20) s += palabra(todos, "en_todos_los_planos", "en_el_primer_plano");
        }
        if (version >= 9) s += palabra(p.dibujar, "dibujar", "no_dibujar") + palabra(p.con_cuadro, "con_cuadro", "sin_cuadro");
        if (version >= 18) s += palabra(p.con_cosmetica, "con_cosmetica", "sin_cosmetica");
        s += prueba_tpl::bloque(version, p);
    }
    s += std::to_string(l.cajetines.size()) + "\t; Numero de Cajetines\r\n";
    for (const prueba_tpl_cajetin_t &c : l.cajetines) {
        s += std::to_string(c.periferico) + "\t; Periferico\r\n" + std::string(1, c.letra) + "\t;\r\n";
        if (c.letra == 'V') {
            char b[64];
            snprintf(b, sizeof b, "%g %g\r\n", c.ancho, c.alto);
            s += b;
        } else if (c.letra == 'F') {
            s += c.fichero + "\r\n";
        }
    }
    s += std::to_string(l.campos.size()) + "\t; Numero de Campos en Cajetines\r\n";
    for (const auto &[nombre, valor] : l.campos) s += nombre + "\r\n" + valor + "\r\n";
    return s;
}
