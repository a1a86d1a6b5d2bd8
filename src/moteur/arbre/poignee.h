// PoigneeFaible : désigne un objet sans le posséder ; vide dès que l'objet est libéré.
#pragma once
#include <memory>

// Un objet suivable porte un Jeton ; le jeton meurt avec lui (ou quand on le déclare perdu).
class Jeton {
public:
    Jeton() : _vie(std::make_shared<char>(0)) {}
    Jeton(const Jeton&) : Jeton() {}  // une copie est un autre objet
    Jeton& operator=(const Jeton&) { return *this; }
    std::weak_ptr<char> temoin() const { return _vie; }
    void eteindre() { _vie.reset(); }
    bool vivant() const { return _vie != nullptr; }

private:
    std::shared_ptr<char> _vie;
};

template <class T>
class PoigneeFaible {
public:
    PoigneeFaible() = default;
    PoigneeFaible(T* objet) : _objet(objet), _temoin(objet ? objet->jeton().temoin() : std::weak_ptr<char>()) {}

    // L'objet s'il existe encore, sinon nullptr.
    T* get() const { return _temoin.expired() ? nullptr : _objet; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* autre) const { return get() == autre; }

private:
    T* _objet = nullptr;
    std::weak_ptr<char> _temoin;
};
