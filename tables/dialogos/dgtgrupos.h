// dgtgrupos.h - the lines of an editor's table grouped by their base bars:
// the part the flat-slab, waffle and wall editors share.
//
// A table of these kinds is kept sorted by its base bars; the editor shows
// the runs of lines with the same base bars as groups (list 7) and the lines
// of the group in edition (list 8).  Each editor keeps its own module state
// (the group array and its count, the range list 8 shows, the dialog) and
// names it here by reference, with what differs between the kinds: how the
// base bars of a line are measured and compared, the group a line opens,
// when a group's only line is the placeholder of an empty group, the
// placeholder itself, and how a group's base bars are written to a line.
// Private to the table editors.
#ifndef DGTGRUPOS_H
#define DGTGRUPOS_H

#include <climits>
#include <cstdint>
#include <vector>

#include "bucledlg.h"
#include "dgtcomun.h"
#include "dialogos.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"

template <class Entrada, class Grupo>
struct dgtgrupos_t {
    Grupo *&armBase;
    uint16_t &numArmBase;
    int32_t &inic, &fin;   // the lines list 8 shows, inic .. fin - 1
    qdlog &dlg;
    int16_t idGrupos, idLineas;
    tabla_armado_t *(*tabla)(void);
    void *(*celda)(int16_t id, int16_t lin, int16_t col);
    void (*cambia_celda)(int16_t id, int16_t lin, int16_t col, void *dato);
    double (*clave)(const Entrada &e);             // the measure of a line's base bars
    BOOL (*distintas)(double a, double b);         // a new group starts
    Grupo (*abre_grupo)(const Entrada &e, uint16_t i);
    BOOL (*solo_marcador)(const Entrada &e);       // the only line of an empty group
    Entrada (*marcador)(const Grupo &g);
    void (*a_linea)(const Grupo &g, Entrada *e);   // the group's base bars into a line

    // ------------------------------------------------------------ lines

    Entrada *lineas(void) const { return (Entrada *)tabla()->lista.v; }
    Entrada *linea(uint16_t i) const
    {
        tabla_armado_t *t = tabla();
        ASERTO(t != NULL && i < t->numEntradas);
        return &((Entrada *)t->lista.v)[i];
    }
    void inserta_linea(uint16_t pos, const Entrada &e) const
    {
        tabla_armado_t *t = tabla();
        h2_InsertaElemento(&t->lista.v, t->numEntradas, pos, sizeof(Entrada));
        ((Entrada *)t->lista.v)[pos] = e;
        t->numEntradas++;
    }
    void borra_linea(uint16_t pos) const
    {
        tabla_armado_t *t = tabla();
        ASERTO(pos < t->numEntradas);
        h2_BorraElemento(&t->lista.v, t->numEntradas, pos, sizeof(Entrada));
        t->numEntradas--;
    }

    // ------------------------------------------------------------ groups

    // The ranges of the groups after g (and the end of g when propio) move by d.
    void desplaza_grupos(uint16_t g, int d, BOOL propio) const
    {
        if (propio) armBase[g].fin = (uint16_t)(armBase[g].fin + d);
        for (uint16_t k = (uint16_t)(g + 1); k < numArmBase; k++) {
            armBase[k].inic = (uint16_t)(armBase[k].inic + d);
            armBase[k].fin = (uint16_t)(armBase[k].fin + d);
        }
    }
    void libera_grupos(void) const
    {
        if (armBase != NULL) mem_free(armBase);
        armBase = NULL;
        numArmBase = 0;
    }
    // The groups of the (sorted) table; a group whose only line is a
    // placeholder is shown empty.
    void construye_grupos(void) const
    {
        libera_grupos();
        tabla_armado_t *t = tabla();
        if (t == NULL || t->numEntradas == 0) return;
        std::vector<Grupo> v;
        double anterior = -1.0;
        for (uint16_t i = 0; i < t->numEntradas; i++) {
            const double c = clave(lineas()[i]);
            if (v.empty() || distintas(c, anterior)) {
                v.push_back(abre_grupo(lineas()[i], i));
                anterior = c;
            }
            v.back().fin = (uint16_t)(i + 1);
        }
        numArmBase = (uint16_t)v.size();
        armBase = (Grupo *)mem_calloc(numArmBase, sizeof(Grupo));
        for (uint16_t g = 0; g < numArmBase; g++) armBase[g] = v[g];
        for (uint16_t g = 0; g < numArmBase; g++) {
            ASERTO(armBase[g].inic <= armBase[g].fin && armBase[g].fin <= tabla()->numEntradas);
            if (armBase[g].fin - armBase[g].inic == 1 && solo_marcador(*linea(armBase[g].inic))) {
                borra_linea(armBase[g].inic);
                desplaza_grupos(g, -1, CIERTO);
            }
        }
    }
    // Every empty group gets its placeholder back.
    void rellena_grupos_vacios(void) const
    {
        for (uint16_t g = 0; g < numArmBase; g++)
            if (armBase[g].inic == armBase[g].fin) {
                inserta_linea(armBase[g].fin, marcador(armBase[g]));
                desplaza_grupos(g, 1, CIERTO);
            }
    }
    void aplica_base_grupo(uint16_t g) const
    {
        for (uint16_t i = armBase[g].inic; i < armBase[g].fin; i++) a_linea(armBase[g], linea(i));
    }

    // ------------------------------------------------------------ lists

    qitem item(int16_t id) const { return dlg != NULL ? dlg_GetItem(dlg, id) : NULL; }
    BOOL dialogo_activo(void) const { return dlg != NULL && dlg_GetDlogPtr() == dlg; }
    void fuera_de_columna_0(qitem lista) const
    {
        if (lista != NULL && dialogo_activo() && li_GetNumLineas(lista) > 0) dgtcomun_columna_edicion(dlg, lista);
    }
    void muestra_grupo(uint16_t g, BOOL forzado, int16_t tecla) const
    {
        qitem l8 = item(idLineas);
        if (l8 == NULL) return;
        if (numArmBase == 0) {
            inic = fin = -1;
            li_DefineLineas(l8, 0, celda, cambia_celda);
            return;
        }
        ASERTO(g < numArmBase);
        if (g >= numArmBase) g = 0;
        if (forzado || armBase[g].inic != inic || armBase[g].fin != fin) {
            inic = armBase[g].inic;
            fin = armBase[g].fin;
            li_DefineLineas(l8, (int16_t)(fin - inic), celda, cambia_celda);
        }
        if (dialogo_activo()) {
            if (tecla != 0) li_TeclaNavegacion(l8, tecla);
            fuera_de_columna_0(l8);
        }
    }
    void redefine_grupos(int16_t tecla) const
    {
        qitem l7 = item(idGrupos);
        if (l7 == NULL) return;
        li_DefineLineas(l7, (int16_t)numArmBase, celda, cambia_celda);
        if (dialogo_activo()) {
            if (tecla != 0) li_TeclaNavegacion(l7, tecla);
            fuera_de_columna_0(l7);
        }
    }
    void rehace_listas(void) const
    {
        construye_grupos();
        redefine_grupos(0);
        inic = fin = -1;
        muestra_grupo(0, CIERTO, 0);
    }
    uint16_t grupo_actual(void) const
    {
        qitem l7 = item(idGrupos);
        const int16_t g = l7 != NULL ? h_LineaEdListaItem(l7) : -1;
        return g < 0 || g >= numArmBase ? USHRT_MAX : (uint16_t)g;
    }

    // ------------------------------------------------------------ buttons

    // A new group (vacio, at the end of the table), the group in edition
    // removed or copied at the end; a line added to it (the placeholder),
    // the line in edition copied or removed.
    void mas_grupo(Grupo vacio) const
    {
        const uint16_t n = tabla()->numEntradas;
        h2_AnyadeElemento((void **)&armBase, numArmBase, sizeof(Grupo));
        vacio.inic = vacio.fin = n;
        armBase[numArmBase] = vacio;
        numArmBase++;
        redefine_grupos(5);
        muestra_grupo((uint16_t)(numArmBase - 1), CIERTO, 0);
    }
    void menos_grupo(uint16_t g) const
    {
        const uint16_t n = (uint16_t)(armBase[g].fin - armBase[g].inic);
        for (uint16_t k = 0; k < n; k++) borra_linea(armBase[g].inic);
        desplaza_grupos(g, -(int)n, FALSO);
        h2_BorraElemento((void **)&armBase, numArmBase, g, sizeof(Grupo));
        numArmBase--;
        redefine_grupos(0);
        muestra_grupo(0, CIERTO, 0);
    }
    void copia_grupo(uint16_t g) const
    {
        Grupo o = armBase[g];
        const uint16_t primera = tabla()->numEntradas;
        for (uint16_t k = o.inic; k < o.fin; k++) {
            const Entrada e = *linea(k);
            inserta_linea(tabla()->numEntradas, e);
        }
        h2_AnyadeElemento((void **)&armBase, numArmBase, sizeof(Grupo));
        o.inic = primera;
        o.fin = tabla()->numEntradas;
        armBase[numArmBase] = o;
        numArmBase++;
        redefine_grupos(0);
        muestra_grupo(0, CIERTO, 0);
    }
    // copia: the line in edition, else the placeholder.
    void mas_linea(uint16_t g, BOOL copia) const
    {
        Entrada e = marcador(armBase[g]);
        if (copia) {
            const int16_t l = h_LineaEdListaItem(item(idLineas));
            if (l < 0 || armBase[g].inic + l >= armBase[g].fin) return;
            e = *linea((uint16_t)(armBase[g].inic + l));
        }
        inserta_linea(armBase[g].fin, e);
        desplaza_grupos(g, 1, CIERTO);
        muestra_grupo(g, CIERTO, 5);
    }
    void menos_linea(uint16_t g) const
    {
        const int16_t l = h_LineaEdListaItem(item(idLineas));
        if (l < 0 || armBase[g].inic + l >= armBase[g].fin) return;
        borra_linea((uint16_t)(armBase[g].inic + l));
        desplaza_grupos(g, -1, CIERTO);
        muestra_grupo(g, CIERTO, 0);
    }
};

#endif
