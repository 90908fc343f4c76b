// cajas_dialogo.h - the dialog engine's boxes answered by key in the tests
// of the load and inclined-beam operations: the texts of the boxes shown,
// each answered with the next key queued (Return when none).  Open after
// the screen is laid out; close before it is given back.  Header only.
#pragma once

#include <string>
#include <vector>

#include "dialogos.h"
#include "dlginfo.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "recurgen.h"

inline std::vector<std::string> cajas_mostradas;
inline std::vector<uint16_t> cajas_teclas;
inline qdlog cajas_ultima = nullptr;

inline int16_t cajas_responde(qdlog d, qevt)
{
    if (d != cajas_ultima) {
        cajas_ultima = d;
        std::string texto;
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
            const char *t = di_TextoDeItem(it);
            if (t != nullptr) texto += std::string(t) + "\n";
        }
        cajas_mostradas.push_back(texto);
        plat_entrada_tecla(cajas_teclas.empty() ? static_cast<uint16_t>(PLAT_VK_RETURN) : cajas_teclas.front());
        if (!cajas_teclas.empty()) cajas_teclas.erase(cajas_teclas.begin());
    }
    return 1;
}
inline BOOL cajas_sin_bloqueo() { return FALSO; }

inline void cajas_abre(void)
{
    res_AbreRecursos(ENTORNO_RECURSOS, 1);
    res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
    plat_ventana_pon_gancho_bloqueo(cajas_sin_bloqueo);
    di_PonObservador(cajas_responde, nullptr);
    cajas_mostradas.clear();
    cajas_teclas.clear();
    cajas_ultima = nullptr;
}

inline void cajas_cierra(void)
{
    di_PonObservador(nullptr, nullptr);
    plat_ventana_pon_gancho_bloqueo(nullptr);
    res_ReiniciaModulo();
}
